#pragma once
// File-type filters written as the programs name them ("Text (*.txt)|*.txt|All Files
// (*.*)|*.*||": description and patterns in turns) in the form the file dialogs take
// ("Text (*.txt);;All Files (*)").
#include <string>
#include <string_view>

namespace platform {

std::string dialogFilter(std::string_view pairs);

}  // namespace platform
