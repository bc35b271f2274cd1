#pragma once
// The columns of a project's solution that plot components read: a score set's item numbers and
// one of its score columns, each checked against the section table.

namespace grapher {
class ProjectDoc;
class SolInfo;
class CVarFloat;
class CVarIndex;
}  // namespace grapher

namespace graph::plots {

// The item-index variable of a row of the section table; null when the row has none.
const grapher::CVarIndex* IndexOfSet(const grapher::ProjectDoc& project, int set);
// A column of a row; null beyond the row's columns.
const grapher::CVarFloat* ScoreColumn(const grapher::ProjectDoc& project, int set, int column);
// The row whose item numbers and labels stand for an item kind (species, samples, environmental
// and supplementary variables); -1 for another kind.
int LabelRowOfKind(int kind);
// The solution's labels variable of an item kind.
int LabelsIdOfKind(const grapher::SolInfo& sol, int kind);

}  // namespace graph::plots
