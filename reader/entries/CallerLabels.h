#pragma once
// A caller's label arrays: the first halves (characters 1-4) of the labels in one array, the
// second halves in another, each holding `capacity` halves of 4 characters.
#include <span>

#include "Label.h"

namespace readerentry {

class CallerLabels {
 public:
  CallerLabels(char* firstHalves, char* secondHalves, int capacity);

  int capacity() const { return capacity_; }
  // Label number 1..capacity().
  void put(int number, const datafile::Label& label);
  // Labels 1..labels.size(); false, writing nothing, when they do not all fit.
  bool putAll(std::span<const datafile::Label> labels);

 private:
  int capacity_;
  std::span<char> firstHalves_;
  std::span<char> secondHalves_;
};

}  // namespace readerentry
