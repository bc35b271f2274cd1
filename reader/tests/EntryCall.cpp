/*
 * Drives one reader entry through either of two loaded libraries and keeps what came back. call()
 * rebuilds the output arrays inside an EntryCall from its counts and capacities, then passes their
 * addresses to the chosen entry, so the accessors describe the latest call. Reading a file takes
 * two steps: probe() runs with zero counts, and dataCall() uses the counts it left to size a
 * second call that asks for values.
 */
#include "tests/EntryCall.h"

#include <algorithm>

#include "tests/LoadedLibrary.h"
#include "entries/graddat_api.h"

namespace entrytest {
namespace {

// Both libraries are constructed on the first call, whichever entry is asked for, and stay until
// the program exits.
const LoadedLibrary& library(Entry entry) {
  static const LoadedLibrary c(GRADDATC_LIBRARY);
  static const LoadedLibrary frontEnd(GRADDAT_LIBRARY);
  return entry == Entry::C ? c : frontEnd;
}

std::string halvesText(const GuardedArray<char>& a, const GuardedArray<char>& b, int number) {
  // Labels are eight characters split over two arrays, four in each, and numbered from 1: number 2
  // takes offsets 4 to 7 of both.
  const std::size_t at = static_cast<std::size_t>(number - 1) * 4;
  std::string text;
  for (std::size_t i = 0; i < 4; ++i) text += a.at(at + i);
  for (std::size_t i = 0; i < 4; ++i) text += b.at(at + i);
  return text;
}

}  // namespace

const char* entryName(Entry entry) { return entry == Entry::C ? "_GRADDAT" : "graddat"; }

std::string EntryCall::messageText() const {
  std::string text(message.items().begin(), message.items().end());
  // For an all-blank message the search gives npos, and npos + 1 wraps to 0, so everything is
  // erased; the empty test below then keeps substr(1) from throwing.
  text.erase(text.find_last_not_of(' ') + 1);
  return text.empty() ? text : text.substr(1);
}

std::string EntryCall::sampleLabel(int number) const { return halvesText(sampleLabelsA, sampleLabelsB, number); }

std::string EntryCall::variableLabel(int number) const { return halvesText(varLabelsA, varLabelsB, number); }

float EntryCall::value(int row, int variable) const {
  // With nVars 5, row 2 and variable 3 give index 2 * 5 + 3 - 1 = 12.
  return values.at(static_cast<std::size_t>(row) * static_cast<std::size_t>(nVars) +
                   static_cast<std::size_t>(variable) - 1);
}

bool EntryCall::guardsIntact() const {
  return message.guardIntact() && sampleLabelsA.guardIntact() && sampleLabelsB.guardIntact() &&
         varLabelsA.guardIntact() && varLabelsB.guardIntact() && blockOfSample.guardIntact() &&
         present.guardIntact() && values.guardIntact();
}

void call(Entry entry, EntryCall& c) {
  std::vector<char> name(static_cast<std::size_t>(c.fileNameArea), ' ');
  // A name longer than the area is cut to fit, and no terminating null is added.
  std::copy_n(c.fileName.begin(), std::min(c.fileName.size(), name.size()), name.begin());
  c.message = GuardedArray<char>(c.messageLength, '#', '\x7f');
  c.sampleLabelsA = GuardedArray<char>(c.sampleCapacity * 4, kLabelFill, '\x7f');
  c.sampleLabelsB = GuardedArray<char>(c.sampleCapacity * 4, kLabelFill, '\x7f');
  c.varLabelsA = GuardedArray<char>(c.varCapacity * 4, kLabelFill, '\x7f');
  c.varLabelsB = GuardedArray<char>(c.varCapacity * 4, kLabelFill, '\x7f');
  c.blockOfSample = GuardedArray<int>(c.nSamples, -1, -77);
  c.present = GuardedArray<int>(c.nSamples, -1, -77);
  c.values = GuardedArray<float>(c.valueCapacity, kValueFill, -77.0f);
  c.nMask = static_cast<int>(c.blockMask.size());
  c.nBlocks = -1;
  if (entry == Entry::C) {
    c.result = library(entry).entry<GradDatCEntry>("_GRADDAT")(
        name.data(), c.fileNameArea, c.message.data(), c.messageLength, &c.nSamples, &c.nVars, &c.sampleCapacity,
        c.sampleLabelsA.data(), 4, c.sampleLabelsB.data(), 4, &c.varCapacity, c.varLabelsA.data(), 4,
        c.varLabelsB.data(), 4, &c.blockFlag, &c.nInteractions, c.interactionFirst.data(),
        c.interactionSecond.data(), &c.nMask, c.blockMask.data(), c.blockOfSample.data(), &c.nBlocks,
        c.values.data(), &c.valueCapacity, &c.readFlag, c.present.data());
  } else {
    // Here the character lengths follow all other arguments, by value and in the order of the
    // character arrays. This entry takes no value array, capacity, read flag or present array, so
    // values and present keep their fill.
    c.result = library(entry).entry<GradDatEntry>("graddat")(
        name.data(), c.message.data(), &c.nSamples, &c.nVars, &c.sampleCapacity, c.sampleLabelsA.data(),
        c.sampleLabelsB.data(), &c.varCapacity, c.varLabelsA.data(), c.varLabelsB.data(), &c.blockFlag,
        &c.nInteractions, c.interactionFirst.data(), c.interactionSecond.data(), &c.nMask, c.blockMask.data(),
        c.blockOfSample.data(), &c.nBlocks, c.fileNameArea, c.messageLength, 4, 4, 4, 4);
  }
}

EntryCall probe(Entry entry, const std::string& path) {
  EntryCall c;
  c.fileName = path;
  call(entry, c);
  return c;
}

EntryCall dataCall(const std::string& path, const EntryCall& probe) {
  EntryCall c;
  c.fileName = path;
  c.readFlag = 1;
  c.nSamples = probe.nSamples;
  c.nVars = probe.nVars;
  // 10 samples of 3 variables need room for 30 floats.
  c.valueCapacity = probe.nSamples * probe.nVars;
  call(Entry::C, c);
  return c;
}

std::string examplePath(const char* name) { return std::string(GRADIX_EXAMPLES_DIR) + "/" + name; }

}  // namespace entrytest
