#pragma once
// A write past the file-size limit (ulimit -f) ends a program with the signal SIGXFSZ unless
// the program ignores it. Ignored, the write fails with "File too large", which every program
// reports as any other failed write, naming the file: the engine then removes its temporary
// files, and a desktop program keeps running to say so.
namespace platform {

// Called by every program as it starts.
void reportOversizedWrites();

}  // namespace platform
