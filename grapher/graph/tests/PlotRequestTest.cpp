/*
 * Checks that a PlotRequest resets, stores and reloads its fields, and that label and model
 * settings are packed into the bits of its item mask. Store serializes a request into bytes, whose
 * offsets and length the archive test compares. The mask tests set fields directly or through
 * SetAttributePlot, then read the resulting word or decode it with AttributeMask.
 */
#include <gtest/gtest.h>

#include "graph/archive/GraphObject.h"
#include "graph/plotbase/AttributeMask.h"
#include "graph/plotbase/PlotRequest.h"

namespace graph {
namespace {

// The request isn't const because the same Serialize also reads, depending on the archive it is
// given.
std::vector<std::uint8_t> Store(PlotRequest& request) {
  Archive out;
  request.Serialize(out);
  return out.Bytes();
}

TEST(PlotRequestTest, ResetKeepsTheTypeAndTheXItem) {
  PlotRequest r;
  r.diagramType = 3;
  r.xItemKind = 1;
  r.xItemIndex = 77;
  r.itemMask = 5;
  r.labelling = 2;
  r.responseModels = {1, 2};
  r.horizontalTitle = "Axis 1";
  r.fixedAxesRange = true;
  r.horizontalFrom = 4;
  r.Reset();
  EXPECT_EQ(r.diagramType, 3);
  EXPECT_EQ(r.xItemKind, 1);
  EXPECT_EQ(r.xItemIndex, 77);
  EXPECT_EQ(r.itemMask, 0u);
  EXPECT_EQ(r.labelling, 0);
  EXPECT_EQ(r.attributeVariable, -1);
  EXPECT_EQ(r.attributeItemKind, 1);
  EXPECT_EQ(r.constantBinomialTotal, -1.0f);
  EXPECT_TRUE(r.responseModels.empty());
  EXPECT_TRUE(r.horizontalTitle.empty());
  EXPECT_TRUE(r.isoScaling);
  EXPECT_TRUE(r.colourCodeContents);
  EXPECT_FALSE(r.fixedAxesRange);
  EXPECT_EQ(r.horizontalFrom, -1.0f);
  EXPECT_EQ(r.verticalTo, 1.0f);
}

TEST(PlotRequestTest, ArchiveOrderAndSize) {
  PlotRequest reset;
  reset.Reset();
  EXPECT_EQ(Store(reset).size(), 130u);

  PlotRequest r;
  r.Reset();
  r.responseVariables = {7};
  r.verticalTitles = {"Axis 2"};
  r.diagramType = 3;
  r.itemMask = 0x11;
  r.horizontalTitle = "pH";
  r.verticalFrom = 2.5f;
  // The address only serves as a non-null pointer and isn't followed here. It isn't stored: back
  // gets it before reading, so the null found afterwards shows that loading clears it.
  int project = 0;
  r.sourceProject = reinterpret_cast<grapher::ProjectDoc*>(&project);
  const std::vector<std::uint8_t> bytes = Store(r);
  // Counts and numbers take 4 bytes each. Five list counts and one value fill bytes 0 to 23; the
  // title's length takes one byte at 28 and its text six, so the type starts at 35.
  EXPECT_EQ(bytes[4], 1);    // the response variables' count follows the reserved list's
  EXPECT_EQ(bytes[8], 7);
  EXPECT_EQ(bytes[24], 1);   // one vertical title after the five lists
  EXPECT_EQ(bytes[28], 6);   // "Axis 2"
  EXPECT_EQ(bytes[35], 3);   // the diagram type
  EXPECT_EQ(bytes[39], 0x11);
  const ClassRegistry none;
  Archive in(bytes, &none);
  PlotRequest back;
  back.sourceProject = r.sourceProject;
  back.Serialize(in);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(back.sourceProject, nullptr);
  EXPECT_EQ(back.responseVariables, r.responseVariables);
  EXPECT_EQ(back.verticalTitles, r.verticalTitles);
  EXPECT_EQ(back.horizontalTitle, "pH");
  EXPECT_EQ(back.verticalFrom, 2.5f);
  EXPECT_EQ(Store(back), bytes);
}

TEST(PlotRequestTest, RebuiltMasksTakeTheCurrentLabelSettings) {
  PlotRequest r;
  r.itemMask = 3u << 2 | 3u << 14 | 1u << 24;
  // The code at bit 2 drops from 3 to 2, the value of settings[1]; those at bits 14 and 24 stay 3
  // and 1.
  const int settings[4] = {3, 2, 1, 1};  // samples now shown by indices
  r.ApplyLabelSettings(settings);
  EXPECT_EQ(r.itemMask, 2u << 2 | 3u << 14 | 1u << 24);  // codes that were 0 stay 0
}

TEST(PlotRequestTest, AttributePlotsWithModelsShowValues) {
  PlotRequest r;
  // With a model, labelling 2 is turned into 4. The mask is 4 << 24 for the labelling plus 2 << 29
  // for model 3.
  r.SetAttributePlot(1, 42, 2, 3, 0);  // labelling "indices", model GLM
  EXPECT_EQ(r.labelling, 4);
  EXPECT_EQ(r.itemMask, 0x44000000u);
  EXPECT_EQ(r.MaskLabelling(), 4);
  EXPECT_EQ(r.MaskModel(), 3);
  r.SetAttributePlot(1, 42, 1, 3, 0x04);  // no labels stay none
  EXPECT_EQ(r.labelling, 1);
  EXPECT_EQ(r.itemMask, 0x41000004u);
}

TEST(PlotRequestTest, AttributeMaskDecodesWhatItEncodes) {
  for (int labelling = 1; labelling <= 4; ++labelling)
    for (int model = 1; model <= 4; ++model) {
      // The low bits are set to show that decoding ignores them.
      const AttributeMask decoded = AttributeMask::Decode(AttributeMask{labelling, model}.Encode() | 0xFF);
      EXPECT_EQ(decoded.labelling, labelling);
      EXPECT_EQ(decoded.model, model);
    }
  // Model bits without labelling belong to no attribute plot.
  const AttributeMask none = AttributeMask::Decode(3u << 29 | 0x33);
  EXPECT_EQ(none.labelling, 0);
  EXPECT_EQ(none.model, 0);
}

TEST(PlotRequestTest, LimitsApplyOnlyToAFixedRange) {
  PlotRequest r;
  r.horizontalFrom = -5;
  float a = 9, b = 9, c = 9, d = 9;
  EXPECT_FALSE(r.GetFixedRange(a, b, c, d));
  // When no range is fixed, the outputs keep the caller's values.
  EXPECT_EQ(a, 9);
  r.fixedAxesRange = true;
  ASSERT_TRUE(r.GetFixedRange(a, b, c, d));
  EXPECT_EQ(a, -5);
}

}  // namespace
}  // namespace graph
