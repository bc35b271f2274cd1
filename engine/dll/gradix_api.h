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
 * explicit Yes; gradhost refuses such a run.
 *
 * gradix_agree_output(name, target, folderDevice, folderInode): before a call of gradix, where
 * an output file's name led when the caller's user agreed to the run: the file its links end
 * at (as the system follows them) and the identity (st_dev, st_ino) of the folder that holds
 * it. The next call opens that output only while its name still leads there; otherwise it
 * writes nothing of it and fails, its message naming where the name now leads. The places hold
 * for the next call only. Result: 0, or -1 when a name or target is missing. */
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

GRADIX_EXPORT int gradix_agree_output(const char* name, const char* target, unsigned long long folderDevice,
                                      unsigned long long folderInode);
typedef int (*GradixAgreeOutput)(const char*, const char*, unsigned long long, unsigned long long);

GRADIX_EXPORT extern const EngineCallbacks* _func_ptr;

#ifdef __cplusplus
}
#endif

#endif
