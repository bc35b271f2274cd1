#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "gxbridge.h"

namespace {

// The engine's word that holds the caller's table address; set once per engine run.
const EngineCallbacks* const* funcPtr = nullptr;

const EngineCallbacks* table() { return funcPtr ? *funcPtr : nullptr; }

// A blank-padded text without the blanks around it (a list-directed text starts with one).
std::string trimmedText(const char* text, int length) {
  if (!text || length <= 0) return {};
  std::string s(text, static_cast<std::size_t>(length));
  s.erase(s.find_last_not_of(' ') + 1);
  s.erase(0, s.find_first_not_of(' '));
  return s;
}

// A label half as a C string of its characters (at most four, all of them kept).
std::string labelHalf(const char* half, int length) {
  if (!half) return {};
  return std::string(half, static_cast<std::size_t>(std::clamp(length, 0, 4)));
}

// The halves of n labels, 4 characters each in the engine's array, as terminated strings of
// 5 bytes one after the other.
std::vector<char> labelHalves(const char* halves, int n, int length) {
  constexpr std::size_t kHalf = sizeof(EngineLabelHalf);
  const std::size_t count = static_cast<std::size_t>(std::max(n, 0));
  const std::size_t width = static_cast<std::size_t>(std::clamp(length, 0, 4));
  std::vector<char> out(count * kHalf, '\0');
  if (halves)
    for (std::size_t i = 0; i < count; ++i)
      std::copy_n(halves + i * static_cast<std::size_t>(length), width, out.begin() + static_cast<std::ptrdiff_t>(i * kHalf));
  return out;
}

const EngineLabelHalf* asHalves(const std::vector<char>& halves) {
  return reinterpret_cast<const EngineLabelHalf*>(halves.data());
}

}  // namespace

extern "C" {

int GX_INIT(const EngineCallbacks* const* slot) {
  funcPtr = slot;
  return 1;
}

int GX_MESSAGE(const char* text, const char* caption, int textLength, int captionLength) {
  const EngineCallbacks* t = table();
  if (!t || !t->messageBox) return 0;
  return t->messageBox(trimmedText(text, textLength).c_str(), trimmedText(caption, captionLength).c_str());
}

int GX_FSSTEP(const int* nCandidates, int* answer, const int* testFlag, const int* ranking, const int* numbers,
              const double* extraFits, const char* firstHalves, const char* secondHalves,
              const double* displayThreshold, const double* cumulativeFit, const double* totalFit,
              const double* pValues, int firstHalfLength, int secondHalfLength) {
  const EngineCallbacks* t = table();
  if (!t || !t->selectionStep) return 0;
  const std::vector<char> first = labelHalves(firstHalves, *nCandidates, firstHalfLength);
  const std::vector<char> second = labelHalves(secondHalves, *nCandidates, secondHalfLength);
  return t->selectionStep(*nCandidates, answer, *testFlag, ranking, numbers, extraFits, asHalves(first), asHalves(second),
                          *displayThreshold, *cumulativeFit, *totalFit, pValues);
}

int GX_TESTREPORT(const double* pValue, const char* firstHalf, const char* secondHalf, const int*,
                  const double* fRatio, const int* permutations, int firstHalfLength, int secondHalfLength) {
  const EngineCallbacks* t = table();
  if (!t || !t->testReport) return 0;
  return t->testReport(*pValue, labelHalf(firstHalf, firstHalfLength).c_str(),
                       labelHalf(secondHalf, secondHalfLength).c_str(), *fRatio, *permutations);
}

int GX_PROGRESS(const char* text, int textLength) {
  const EngineCallbacks* t = table();
  if (!t || !t->progress) return 0;
  return t->progress(trimmedText(text, textLength).c_str());
}

}  // extern "C"
