/*
 * Gathers the traced pieces of one level in two lists and reduces them to as few lines as their
 * meeting ends allow. AddSegment fills the lists, and Finish belongs after the last of these
 * calls, because it smooths, cleans, joins and filters what is there. Inside and outside pieces
 * are never joined to each other. Serialize and Clone carry both lists along with the level and
 * tolerance.
 */
#include "plots/xy/contours/Isoline.h"

#include "project/archive/FloatField.h"

namespace graph::plots {

namespace {

// Joins piece q into p when one of their ends lies within tol of the other's, in the order
// front reversed, front, end, end reversed; false when none meet.
bool JoinIfMeeting(PolyLine& p, const PolyLine& q, float tol) {
  const auto& points = q.Points();
  if (points.empty()) return false;
  // The last two arguments choose p's end over its front, and reversal of q. Two fronts that meet
  // need the reversal, or the joined line would change direction midway.
  if (p.IsNearFirst(points.front(), tol)) return p.Join(q, false, true);
  if (p.IsNearFirst(points.back(), tol)) return p.Join(q, false, false);
  if (p.IsNearLast(points.front(), tol)) return p.Join(q, true, false);
  if (p.IsNearLast(points.back(), tol)) return p.Join(q, true, true);
  return false;
}

// Joins one pair per call, since the erase shifts the later indices and the grown piece may now
// meet one it missed before. The caller repeats until false.
bool JoinFirstPair(Isoline::Segments& list, float tol) {
  for (std::size_t i = 0; i < list.size(); ++i)
    for (std::size_t j = i + 1; j < list.size(); ++j)
      if (JoinIfMeeting(*list[i], *list[j], tol)) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(j));
        return true;
      }
  return false;
}

// Only closed pieces count, and one exactly at the limit stays.
bool RemoveFirstSmallIsle(Isoline::Segments& list, float smallestArea) {
  for (auto it = list.begin(); it != list.end(); ++it)
    if ((*it)->IsClosed() && (*it)->GetBoxArea() < smallestArea) {
      list.erase(it);
      return true;
    }
  return false;
}

// Drops near points; a piece left with fewer than two points goes.
void DropZeroLengthPieces(Isoline::Segments& list) {
  for (auto it = list.begin(); it != list.end();) {
    PolyLine& piece = **it;
    if (piece.RemoveNearPoints() && piece.Points().size() < 2) {
      // erase returns the following piece, so the iterator is advanced only when the piece is
      // kept.
      it = list.erase(it);
    } else {
      ++it;
    }
  }
}

void SerializeList(Archive& ar, Isoline::Segments& list, float width) {
  std::int32_t n = static_cast<std::int32_t>(list.size());
  ar.IoCount(n, 8);  // each piece holds at least its width and point count
  if (ar.IsStoring()) {
    for (auto& piece : list) piece->Serialize(ar);
    return;
  }
  // The pieces are read into a separate list, so a read that throws midway leaves the old ones in
  // place.
  Isoline::Segments loaded;
  for (std::int32_t i = 0; i < n; ++i) {
    auto piece = std::make_unique<PolyLine>(width);
    piece->Serialize(ar);
    loaded.push_back(std::move(piece));
  }
  list = std::move(loaded);
}

}  // namespace

bool Isoline::AddSegment(const std::vector<Position>& points, bool extrapolated) {
  Segments& list = extrapolated ? extrapolated_ : interpolated_;
  PolyLine segment(tolerance_);
  segment.Points() = points;
  // With a tolerance of 0.5 the ends must lie within 0.005 here; wider gaps wait for JoinSegments.
  // The first piece that meets takes the points, even if another would meet them too.
  for (auto& piece : list)
    if (JoinIfMeeting(*piece, segment, 0.01f * tolerance_)) return true;
  auto piece = std::make_unique<PolyLine>(tolerance_);
  if (!piece->Join(segment, true, false)) return false;
  list.push_back(std::move(piece));
  return true;
}

bool Isoline::Finish(const FlattenInfo& smoothing, float smallestIsleArea) {
  if (smoothing.enabled)
    for (Segments* list : {&interpolated_, &extrapolated_})
      for (auto& piece : *list) piece->Flatten(smoothing);
  DropZeroLengthPieces(interpolated_);
  DropZeroLengthPieces(extrapolated_);
  // Joining precedes the removal of isles: a ring still in two open halves is not closed and would
  // escape the area test.
  JoinSegments();
  RemoveSmallIsles(smallestIsleArea);
  return true;
}

bool Isoline::JoinSegments() {
  bool joined = false;
  // Each success shortens the list by one, so the loop ends.
  for (Segments* list : {&interpolated_, &extrapolated_})
    while (JoinFirstPair(*list, tolerance_)) joined = true;
  return joined;
}

bool Isoline::RemoveSmallIsles(float smallestArea) {
  bool removed = false;
  for (Segments* list : {&extrapolated_, &interpolated_})
    while (RemoveFirstSmallIsle(*list, smallestArea)) removed = true;
  return removed;
}

void Isoline::Serialize(Archive& ar) {
  // The tolerance goes first because, on loading, it is the width given to each new piece.
  ar.IoBounded(tolerance_, 0, kMostCoordinate);
  grapher::IoBoundedAsFloat(ar, level_, -kMostCoordinate, kMostCoordinate);
  SerializeList(ar, interpolated_, tolerance_);
  SerializeList(ar, extrapolated_, tolerance_);
}

std::unique_ptr<Isoline> Isoline::Clone() const {
  auto copy = std::make_unique<Isoline>(level_, tolerance_);
  for (const auto& piece : interpolated_) copy->interpolated_.push_back(piece->Clone());
  for (const auto& piece : extrapolated_) copy->extrapolated_.push_back(piece->Clone());
  return copy;
}

}  // namespace graph::plots
