#pragma once
// The envelope of each class of points in a diagram: its hull as a polyline in an "Envelopes"
// composite, with a legend line per class when asked.

#include <string>
#include <vector>

#include "graph/attributes/Attributes.h"
#include "graph/geometry/WorldRect.h"

namespace graph {

class CDiagrComposite;
class Legend;
class ObjectIdSource;

// The classification of the points: each point's class, and each class's name and attributes.
struct EnvelopeClasses {
  std::vector<int> classOfPoint;
  std::vector<std::string> names;
  std::vector<ObjectAttributes> attributes;
};

struct EnvelopeOptions {
  bool projectOpen = true;
  bool legendLines = false;
};

// The names of the classes that got no envelope, by the reason.
struct ClassesWithoutEnvelope {
  std::vector<std::string> tooFewPoints;  // fewer than three distinct points in the clip, or all on one line
  std::vector<std::string> outOfView;     // no point in the clip
};

// True when at least one envelope was made; the composite is added to parent then. The classes
// that got none go to withoutEnvelope when given.
bool CreateEnvelopes(const std::vector<float>& x, const std::vector<float>& y, const EnvelopeClasses& classes,
                     const Scaling& scaling, const WorldRect& clip, ObjectIdSource* ids,
                     CDiagrComposite& parent, Legend* legend, const EnvelopeOptions& options,
                     ClassesWithoutEnvelope* withoutEnvelope = nullptr);

}  // namespace graph
