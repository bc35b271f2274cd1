/* The engine library libgrx10_64.so: one engine run per call of `gradix`, its answers taken
 * from a CON file, with the caller's callbacks (EngineCallbacks.h) reached through the bridge
 * library libgxbridge.so. Before every call the caller stores the address of its callback
 * table in the exported word `_func_ptr`.
 *
 * gradix(message, conPath, permutations, messageLength, pathLength):
 * - conPath: the CON file's name, ended by a NUL or by trailing blanks, read no further than
 *   pathLength and 512 characters; a name of more than 255 characters is refused (status 33).
 * - permutations: the signed number of permutations of the tests of an interactive forward
 *   selection (negative: the reduced model).
 * - Result: 0 after a complete run, which leaves the message buffer untouched; otherwise the
 *   status of the failing step (999 when it had none of its own), and the message buffer
 *   receives the failure's text, blank-padded over messageLength (at most 512) characters,
 *   without a terminating NUL.
 * The screen output of the run goes to the process's standard output, which stays open; the
 * print and SOL files are written in the current folder or where the CON file names them.
 *
 * What a run writes: the print file and the SOL file that the CON file names (or, where it
 * leaves a name blank, the initialization file or the default), and the environment-by-
 * species table that the initialization file names ("SPEC_ENV.TAB" without one) unless it
 * turns the table off; the initialization file is "GRADIX.INI" in the current folder, else
 * the file that GRADIXINI names, else /etc/gradix/gradix.ini. The screen names each of them in
 * full before anything is written. The library asks nothing and checks nothing: a file of
 * that name is replaced whatever it holds. The caller checks the files before the call,
 * with its user where it has one: engine::libraryRunOutputs (engine/startup/RunOutputs.h)
 * finds them without writing anything, and engine::targetConcerns (engine/io/OutputTarget.h)
 * says which existing file is not an output of the same kind of this suite and which name
 * lies outside the CON file's folder or is hidden. gradwin asks its user and needs an
 * explicit Yes; gradhost refuses such a run. */
#ifndef GRADIX_API_H
#define GRADIX_API_H

#include "EngineCallbacks.h"

#define GRADIX_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

GRADIX_EXPORT int gradix(char* message, const char* conPath, const int* permutations, int messageLength,
                         int pathLength);
typedef int (*GradixEntry)(char*, const char*, const int*, int, int);

GRADIX_EXPORT extern const EngineCallbacks* _func_ptr;

#ifdef __cplusplus
}
#endif

#endif
