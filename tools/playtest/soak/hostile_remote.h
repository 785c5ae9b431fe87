// Remote configurations that no sane person would send.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pluck {

class Assets;

// Every key that the game asks for: those that the content names, and those that the code makes up.
std::vector<std::string> RemoteKeys(const Assets& assets);

// A JSON object that gives each of them some nonsense of the seed's choosing.
std::string HostileRemoteConfig(const Assets& assets, std::uint64_t seed);

}  // namespace pluck
