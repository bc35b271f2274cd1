#pragma once
// The range pairs of the components of one diagram, so that one common scale can fit their joint
// extent into a reference extent. The pairs belong to the components, which outlive the bag.
#include <vector>

#include "project/ProjectLog.h"
#include "project/scores/ScoresRange.h"

namespace grapher {

struct ScoresExtent {
  float xmin = 0;
  float xmax = 0;
  float ymin = 0;
  float ymax = 0;
};

class ScoresBag {
 public:
  virtual ~ScoresBag() = default;

  bool Add(ScoresRangePair& pair);
  int GetCount() const { return static_cast<int>(pairs_.size()); }
  bool SetScale(float scale);
  bool MultiplyScales(float horizontal, float vertical);
  // The horizontal scale of the first pair; 1.0 for an empty bag.
  float GetScale() const;
  // The extent of every pair and the origin, each side at least rounding of the largest
  // magnitude beyond it (all zero for an empty bag or scores all at the origin).
  ScoresExtent GetJointExtent() const;
  // A negligible range is reported to the log.
  bool RescaleOptimally(const ScoresExtent& reference, ProjectLogSink& log);

 private:
  std::vector<ScoresRangePair*> pairs_;
};

// The scaled extent of a pair.
ScoresExtent GetExtent(const ScoresRangePair& pair);
// Chooses one scale for both ranges of the pair so that its extent fits the reference; a
// negligible range is widened and reported to the log.
bool FitScaleToExtent(ScoresRangePair& pair, const ScoresExtent& reference, ProjectLogSink& log);

}  // namespace grapher
