// Makes SIGINT, SIGTERM and SIGHUP ask for an orderly end in place of killing the process.
#pragma once

namespace pluck::QuitSignals {

void Catch();
// They end the process again, as they did before Catch.
void Release();
// Since Catch.
bool Received();

}  // namespace pluck::QuitSignals
