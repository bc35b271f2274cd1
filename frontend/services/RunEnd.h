#pragma once
// How the Analyze command's run of the engine ended, for what the log says of it.
namespace gradwin {

enum class RunEnd {
  Succeeded,  // the engine returned 0 and its print file was read
  SucceededWithoutTables,  // ... and says that the run wrote no result table
  Failed,     // the run stopped with a box, or the engine failed
  Declined,   // the user would not have the SOL file's results overwritten: the engine did not start
};

}  // namespace gradwin
