#pragma once
// An output file that is made only when the first text is written to it, and that takes the
// place of an earlier file of its name only when it is closed (see SafeOutputFile): a run
// that stops before writing, or is killed while it writes, leaves the earlier file as it was.
// It is made only where its name led when the user agreed to it, or else where it leads when
// the stream is made (WritePlace.h).
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "files/WritePlace.h"
#include "io/OutputTarget.h"

namespace engine {

// With `standIn`, a file of that kind to which the run writes nothing still replaces an
// earlier output of that kind at its name, by one that holds no results (noResultsText): an
// earlier run's file is never left beside this run's others. Nothing is made where no such
// file is.
std::unique_ptr<std::ofstream> deferredFile(const std::string& name,
                                           const std::optional<platform::WritePlace>& agreed = std::nullopt,
                                           std::optional<OutputKind> standIn = std::nullopt);

// Puts a complete copy of what the stream has written in its file's place, while the run
// goes on: results on the screen are then in the files while the program waits for its user.
// Other streams are flushed.
void publishFile(std::ofstream& stream);

// The same for several files at once: each new copy is made before any is put in place, and
// when one cannot be made, none is (each file keeps the copy before). False after a failure,
// which writeFailure names.
bool publishTogether(std::span<std::ofstream* const> streams);

// Whether closing the stream would put its stand-in in place of an earlier file.
bool standsIn(std::ofstream& stream);
// Whether closing the stream would put a file in its place: the run wrote to it, or its
// stand-in replaces an earlier file.
bool replacesFile(std::ofstream& stream);

// Drops what a deferred file's stream has written and not yet published, for a run that
// stopped before any result: the earlier file of its name stays whole.
void discardFile(std::ofstream& stream);

// Why the stream's file could not be made or written so far, as the system said it at the
// first failure; empty while all is well.
std::string writeFailure(std::ofstream& stream);

// The line that tells it: " Error writing file run.sol: No space left on device".
std::string unwrittenLine(const std::string& name, const std::string& reason);

// Flushes the stream and puts everything written on the disk, ready to take its place (its
// stand-in, where it has one, written first); the reason when the file cannot, empty when it
// can (or nothing is to be written).
std::string readyFile(std::ofstream& stream);

// Flushes the stream and closes a deferred file, which then takes the place of the earlier
// one. Returns why the file could not be made or written, as the system said it at the first
// failure ("No space left on device"), the earlier file then staying; empty when written.
std::string closeFile(std::ofstream& stream);

}  // namespace engine
