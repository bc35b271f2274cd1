#include "project/testing/ExampleRun.h"

namespace testfiles {

std::string ExampleRun::DataAnswers() const {
  return species + "\n" + covariables + "\n" + environment + "\n" + print + "\n" + solution + "\n" +
         std::to_string(static_cast<int>(analysis)) + "\n" + laterAnswers;
}

std::string ExampleRun::Dialogue() const {
  // Input from the screen, then the dialogue's length (the long one first asks about sizes).
  return std::string(longDialogue ? "0\n1\n0\n" : "0\n0\n") + DataAnswers();
}

}  // namespace testfiles
