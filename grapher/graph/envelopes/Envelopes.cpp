/*
 * Makes one closed hull polyline per class of points and hands them to the parent diagram in a
 * single composite. Each class takes the same path: its points are transformed and clipped,
 * CanBuildHull screens them, EnclosingHull gives the outline, and a polyline and an optional
 * legend line follow. A class that fails either hull step is reported and skipped, so it doesn't
 * stop the others.
 */
#include "graph/envelopes/Envelopes.h"

#include <memory>

#include "graph/envelopes/EnclosingHull.h"
#include "graph/legend/Legend.h"
#include "graph/objects/GrPolyLine.h"
#include "graph/parts/DiagrComposite.h"

namespace graph {

bool CreateEnvelopes(const std::vector<float>& x, const std::vector<float>& y, const EnvelopeClasses& classes,
                     const Scaling& scaling, const WorldRect& clip, ObjectIdSource* ids,
                     CDiagrComposite& parent, Legend* legend, const EnvelopeOptions& options,
                     ClassesWithoutEnvelope* withoutEnvelope) {
  if (x.size() < 3 || y.size() != x.size() || !options.projectOpen) return false;
  ObjectAttributes envelope;
  envelope.mask = kAttrDrawColor | kAttrLine;
  envelope.lineAttr.width = 0.002f;
  auto envelopes = std::make_unique<CDiagrComposite>("Envelopes", 0);
  for (std::size_t c = 0; c < classes.names.size(); ++c) {
    std::vector<float> cx, cy;
    for (std::size_t i = 0; i < x.size() && i < classes.classOfPoint.size(); ++i) {
      if (classes.classOfPoint[i] != static_cast<int>(c)) continue;
      // The transform comes before the clip and the hull, so both work on the points as drawn;
      // under a non-linear scaling, a hull of the raw values would differ.
      const Position p = scaling.Transform(Position(x[i], y[i]));
      if (!clip.Contains(p)) continue;
      cx.push_back(p.x);
      cy.push_back(p.y);
    }
    // Reads cx when called, so a class without points counts as out of view, like one clipped away
    // entirely.
    const auto leaveOut = [&] {
      if (!withoutEnvelope) return;
      (cx.empty() ? withoutEnvelope->outOfView : withoutEnvelope->tooFewPoints).push_back(classes.names[c]);
    };
    if (!CanBuildHull(cx, cy)) {
      leaveOut();
      continue;
    }
    std::vector<float> ox, oy;
    try {
      // CanBuildHull is only a first screen: the constructor can still throw for points that
      // passed it.
      EnclosingHull(cx, cy).GetOutline(ox, oy);
    } catch (const HullError&) {
      leaveOut();
      continue;
    }
    std::vector<Position> outline;
    for (std::size_t i = 0; i < ox.size(); ++i) outline.emplace_back(ox[i], oy[i]);
    ObjectAttributes attr = envelope;
    if (c < classes.attributes.size()) attr.drawColor = classes.attributes[c].drawColor;
    auto line = std::make_unique<CGrPolyLine>(ids, outline, attr);
    line->SetName("Envelope of class \"" + classes.names[c] + "\"");
    envelopes->Add(std::move(line));
    if (options.legendLines && legend) legend->AddLineItem(static_cast<int>(c), attr, classes.names[c]);
  }
  if (envelopes->GetCount() == 0) return false;
  parent.Add(envelopes.release(), true, true);
  return true;
}

}  // namespace graph
