/*
 * Loads everything in the constructor and answers the selection code from memory afterwards. The
 * ids held in sol refer to variables in solution, so the two make sense only together, as filled
 * by the same read. Data kinds 0 and 2 pick the species and the environmental data, each with its
 * own sample mask. A read that fails marks the test as failed but does not stop construction, so
 * the test body may then run on empty collections.
 */
#pragma once
// A project made from a run of the console engine on the bundled example (a CCA of the species
// with the environmental variables): its solution, its species and environmental data and a
// recorded log, for the selection tests.
#include <gtest/gtest.h>

#include "project/imports/ConInfo.h"
#include "project/imports/DataFile.h"
#include "project/imports/SolInfo.h"
#include "project/selections/SelectionProject.h"
#include "project/testing/EngineRuns.h"
#include "project/tests/RecordingLog.h"
#include "project/tests/RecordingMessages.h"
#include "project/variables/VarCollection.h"

struct SolutionProject : grapher::SelectionProject {
  SolutionProject() {
    folder = testfiles::CopyOfExampleRun({.analysis = testfiles::Analysis::Cca});
    solution.SetType(grapher::CVarCollection::kSolution);
    species.SetType(grapher::CVarCollection::kSpeciesData);
    environment.SetType(grapher::CVarCollection::kEnvironmentalData);
    // EXPECT is used because gtest's ASSERT macros return from the enclosing function, which a
    // constructor does not allow; Read is a void method and can use them.
    EXPECT_TRUE(sol.Read((folder / "run.sol").string(), solution, true, false, true, messages)) << messages.Texts();
    Read("valley_species.dta", species, speciesMask);
    Read("valley_env.dta", environment, environmentMask);
  }
  void Read(const char* name, grapher::CVarCollection& into, std::vector<std::uint8_t>& mask) {
    grapher::DataFile file(messages);
    ASSERT_TRUE(file.Open(name, (folder / "run.con").string())) << file.GetMessage();
    std::vector<bool> present;
    int count = 0;
    ASSERT_TRUE(file.ReadData(into, present, count));
    // Unpacks the bits of vector<bool> into one byte per sample, 1 for true and 0 for false.
    mask.assign(present.begin(), present.end());
  }

  const grapher::CVarCollection* GetDataCollection(int kind) const override {
    // The kinds handled here must match those in GetDataSampleMask, which gives an empty mask
    // where this gives null.
    return kind == 0 ? &species : kind == 2 ? &environment : nullptr;
  }
  std::vector<std::uint8_t> GetDataSampleMask(int kind) const override {
    return kind == 0 ? speciesMask : kind == 2 ? environmentMask : std::vector<std::uint8_t>();
  }
  void GetSolutionSamples(std::vector<int>& numbers, std::vector<grapher::TaggedLabel>& labels) const override {
    solution.GetIndexValues(sol.indexVariablePerItem[grapher::SolInfo::kSamp], numbers);
    solution.GetLabels(sol.sampleLabelsId, labels);
  }
  const grapher::SolInfo& GetSolInfo() const override { return sol; }
  const grapher::CVarCollection& GetSolution() const override { return solution; }
  bool GetItemFits(int, int, int, std::vector<float>&, std::vector<float>&, std::vector<float>&) const override {
    // The three vectors are left untouched, so a caller must go by the false.
    return false;
  }
  bool UsesLinearCombinations() const override { return linearCombinations; }
  grapher::ProjectLogSink& ProjectLog() const override { return log; }

  // The values of a solution section's axis, straight from the collection.
  std::vector<float> Axis(int section, int axis) const {
    // The axis counts from 0, so Axis(0, 2) reads Spec.3; it must be below
    // sol.axesPerItem[section].
    std::vector<float> values;
    solution.GetFloatValues(sol.variablesPerItem[section][axis], values);
    return values;
  }
  std::vector<int> Items(int section) const {
    std::vector<int> items;
    solution.GetIndexValues(sol.indexVariablePerItem[section], items);
    return items;
  }

  std::filesystem::path folder;
  RecordingMessages messages;
  // Mutable because ProjectLog() is const yet hands out a reference that can be written to.
  mutable RecordingLog log;
  grapher::CVarCollection solution;
  grapher::CVarCollection species;
  grapher::CVarCollection environment;
  std::vector<std::uint8_t> speciesMask;
  std::vector<std::uint8_t> environmentMask;
  grapher::SolInfo sol;
  bool linearCombinations = false;
};
