// Remote configurations that no sane person would send.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pluck {

class Assets;
class Playtest;

// Every key that the game asks for: those that the content names, and those that the code makes up.
std::vector<std::string> RemoteKeys(const Assets& assets);

// Each of them gets some nonsense of the seed's choosing, for this and all later launches.
void RelaunchWithHostileRemoteConfig(Playtest& playtest, std::uint64_t seed);

}  // namespace pluck
