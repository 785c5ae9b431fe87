// Any text is either refused, or read into a grid that survives being written and read again.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "board/blueprint/shape_data_serializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Vaskel::ShapeDataSerializer;
  Vaskel::Grid<int> grid;
  try {
    grid = ShapeDataSerializer::StringToArray({reinterpret_cast<const char*>(data), size});
  } catch (const std::invalid_argument&) {
    return 0;
  } catch (const std::out_of_range&) {
    return 0;
  }
  if (ShapeDataSerializer::StringToArray(ShapeDataSerializer::ArrayToString(grid)) != grid) std::abort();
  return 0;
}
