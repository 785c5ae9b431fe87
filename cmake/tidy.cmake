# The target `tidy` runs clang-tidy over the sources of the given targets. A file is checked again only when
# its object has been rebuilt.
function(pluck_tidy)
  set(stamps)
  foreach(target ${ARGN})
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(binary_dir ${target} BINARY_DIR)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    foreach(source ${sources})
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
      cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE name)
      set(object ${binary_dir}/CMakeFiles/${target}.dir/${name}.o)
      add_custom_command(OUTPUT ${object}.tidy
        COMMAND clang-tidy-19 --quiet --extra-arg=-fno-caret-diagnostics -p ${PROJECT_BINARY_DIR} ${source}
        COMMAND ${CMAKE_COMMAND} -E touch ${object}.tidy
        DEPENDS ${object} ${PROJECT_SOURCE_DIR}/.clang-tidy
        COMMENT "Checking ${name}" VERBATIM)
      list(APPEND stamps ${object}.tidy)
    endforeach()
  endforeach()
  add_custom_target(tidy DEPENDS ${stamps})
endfunction()
