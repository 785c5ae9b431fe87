#include "board/obstacles/obstacle_info_sticky.h"

#include <fmt/format.h>

#include <utility>

#include "board/cube/cube_element.h"
#include "board/obstacles/sticky_handler.h"
#include "board/shape/shape_displayer.h"
#include "board/shape/shape_input_handler.h"
#include "board/tray/presentation_area.h"
#include "board/tray/tray.h"
#include "core/services/game_service_locator.h"
#include "core/tools/debug_log.h"

namespace Vaskel {
namespace {

constexpr int kPairSize = 2;
// Taps wait for the flights.
constexpr Seconds kFlightWait = 0.5s;
constexpr Seconds kFlightWaitPerCube = 0.2s;

bool IsOnBoard(const CubeElement* cube) {
  return cube && Get<ShapeDisplayer>().CubeAt(cube->Coords()) == cube;
}

}  // namespace

ObstacleInfoSticky* ObstacleInfoSticky::Of(const CubeElement& cube) {
  return dynamic_cast<ObstacleInfoSticky*>(cube.ObstacleInfo.get());
}

CubeElement* ObstacleInfoSticky::GetSourceCube() const {
  return IsSourceCube ? ParentCube() : NeighbourCube.Get();
}

CubeElement* ObstacleInfoSticky::GetSecondCube() const {
  return IsSourceCube ? NeighbourCube.Get() : ParentCube();
}

bool ObstacleInfoSticky::IsWholeOnBoard() const {
  return IsOnBoard(ParentCube()) && IsOnBoard(NeighbourCube.Get());
}

void ObstacleInfoSticky::Reset() {
  ObstacleInfo::Reset();
  if (const Handle<CubeElement> partner = std::exchange(NeighbourCube, nullptr))
    partner->ObstacleInfo->Reset();
}

Task<bool> ObstacleInfoSticky::TryCollect(CubeElement& cube, TrayCollectBehaviour collectBehaviour) {
  if (IsWholeOnBoard()) return CollectPair();
  const bool byMagnet = collectBehaviour == TrayCollectBehaviour::Magnet;
  return ObstacleInfo::TryCollect(cube, byMagnet ? collectBehaviour : TrayCollectBehaviour::Default);
}

// Taps wait for the flights, and a regroup that the pair sets off holds them itself for as long as it lasts.
// Only a new attempt destroys a cube in mid-flight, and so cuts this short, which lets the hold go.
Task<bool> ObstacleInfoSticky::CollectPair() {
  const TapGate::Hold noTaps = Get<ShapeInputHandler>().AllowCubeInteraction.Block();
  Get<Tray>().GetPresentationArea().PrepareFor(kPairSize);
  DebugLog::Text("interaction false");
  co_await NextFrame();

  const int collected = SendPairToTray();
  if (collected > 0) co_await Delay(kFlightWait + kFlightWaitPerCube * collected);
  DebugLog::Text(fmt::format("interaction true {}", collected));
  co_return collected == kPairSize;
}

int ObstacleInfoSticky::SendPairToTray() {
  if (!IsWholeOnBoard()) return 0;
  auto& tray = Get<Tray>();
  CubeElement& source = *GetSourceCube();
  CubeElement& partner = *GetSecondCube();
  const bool partnerFirst = !tray.WillMatch(source) && tray.WillMatch(partner);

  if (!tray.TryCollectCube(partnerFirst ? partner : source, TrayCollectBehaviour::Sticky, false)) return 0;
  if (tray.TryCollectCube(partnerFirst ? source : partner, TrayCollectBehaviour::Sticky, true))
    return kPairSize;
  // The one that stays behind must not have its picture carried off.
  source.StickyWrapper().Separate(true);
  return 1;
}

void ObstacleInfoSticky::RevertCombine(bool animatedInPlace) {
  CubeElement* source = GetSourceCube();
  CubeElement* second = GetSecondCube();
  if (source && second) source->StickyWrapper().RevertCombine(*source, *second, animatedInPlace);
}

}  // namespace Vaskel
