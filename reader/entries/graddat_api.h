/* The entries of the data-file reader libraries: libgraddatc.so exports _GRADDAT,
 * libgraddat.so exports graddat. Every argument is passed by address; a label half is 4
 * characters, blank-padded, with no terminator; texts are blank-padded, not terminated.
 *
 * A call reads one data file and returns 1 with `message` blank, or 0 with the reason in
 * `message` (one leading blank, blank-padded over the message length passed, at most 512
 * characters). A call that returns 1 may leave a warning in `message` in the same form: what
 * the read passed over (text past the last label of a line, naming the lines), for the
 * caller to show. The file name ends at the first NUL or with trailing blanks and is read no
 * further than the length passed and 512 characters. The lengths that follow the label
 * arrays are not used: sampleCapacity and varCapacity give the label halves each holds.
 *
 * Nothing is read or written past the sizes passed: labels by sampleCapacity and
 * varCapacity, present and blockOfSample by *nSamples (as passed in), blockMask by *nMask,
 * the interaction arrays by *nInteractions and values by *valueCapacity. A file that needs
 * more (one changed since the probe, say) fails with a message.
 *
 * Usual calls of _GRADDAT: a probe (flags 0, counts 0, capacities 25000 and 5000) returns
 * the highest sample number, the number of variables and the labels; then the data call
 * (readFlag 1, the counts from the probe, values of nSamples x nVars) fills one row per
 * stored sample, in file order, and sets present[i-1] to 1 for each sample number i that
 * has a row, 0 for the others.
 *
 * Interaction variables follow the variables of the file in every row and label: variable
 * n+k is the product of variables interactionFirst[k-1] and interactionSecond[k-1] (each
 * 1..n), labelled with characters 1-3 of the first factor's label, "*" and characters 1-4
 * of the second's.
 *
 * Blocks (blockFlag 1, which also stores the values): the variables whose blockMask entry
 * is non-zero define blocks; samples with equal values of all of them share a block.
 * blockOfSample[i-1] is the block (1..*nBlocks, numbered in order of first appearance) of
 * sample number i, or 0 when the file holds no row for sample i: callers skip block 0. */
#ifndef GRADDAT_API_H
#define GRADDAT_API_H

#define GRADDAT_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* The C callers' entry; each text is followed by its length. */
GRADDAT_EXPORT int _GRADDAT(const char* fileName, int fileNameLength, char* message, int messageLength,
                            int* nSamples, int* nVars, const int* sampleCapacity, char* sampleLabelsA,
                            int sampleLabelsALength, char* sampleLabelsB, int sampleLabelsBLength,
                            const int* varCapacity, char* varLabelsA, int varLabelsALength, char* varLabelsB,
                            int varLabelsBLength, const int* blockFlag, const int* nInteractions,
                            const int* interactionFirst, const int* interactionSecond, int* nMask,
                            const int* blockMask, int* blockOfSample, int* nBlocks, float* values,
                            const int* valueCapacity, const int* readFlag, int* present);
typedef int (*GradDatCEntry)(const char*, int, char*, int, int*, int*, const int*, char*, int, char*, int,
                             const int*, char*, int, char*, int, const int*, const int*, const int*, const int*,
                             int*, const int*, int*, int*, float*, const int*, const int*, int*);

/* The suite's own programs' entry, in libgraddatc.so beside _GRADDAT and called as it is: the
 * values are doubles, as the file writes them, so no digit is lost and no range of single
 * precision limits them; _GRADDAT refuses a value beyond single precision's range and names
 * those it keeps with fewer digits than written. */
GRADDAT_EXPORT int _GRADDATD(const char* fileName, int fileNameLength, char* message, int messageLength,
                             int* nSamples, int* nVars, const int* sampleCapacity, char* sampleLabelsA,
                             int sampleLabelsALength, char* sampleLabelsB, int sampleLabelsBLength,
                             const int* varCapacity, char* varLabelsA, int varLabelsALength, char* varLabelsB,
                             int varLabelsBLength, const int* blockFlag, const int* nInteractions,
                             const int* interactionFirst, const int* interactionSecond, int* nMask,
                             const int* blockMask, int* blockOfSample, int* nBlocks, double* values,
                             const int* valueCapacity, const int* readFlag, int* present);
typedef int (*GradDatDEntry)(const char*, int, char*, int, int*, int*, const int*, char*, int, char*, int,
                             const int*, char*, int, char*, int, const int*, const int*, const int*, const int*,
                             int*, const int*, int*, int*, double*, const int*, const int*, int*);

/* The front-end's entry: the texts' lengths follow all addresses. It keeps the values in an
 * array of its own, and only for blocks (blockFlag 1, sized by *nSamples x *nVars as passed
 * in, 500000 values when either is 0 or less). A solution file leaves the caller's sample
 * labels as they were. */
GRADDAT_EXPORT int graddat(const char* fileName, char* message, int* nSamples, int* nVars, const int* sampleCapacity,
                           char* sampleLabelsA, char* sampleLabelsB, const int* varCapacity, char* varLabelsA,
                           char* varLabelsB, const int* blockFlag, const int* nInteractions,
                           const int* interactionFirst, const int* interactionSecond, int* nMask,
                           const int* blockMask, int* blockOfSample, int* nBlocks, int fileNameLength,
                           int messageLength, int sampleLabelsALength, int sampleLabelsBLength,
                           int varLabelsALength, int varLabelsBLength);
typedef int (*GradDatEntry)(const char*, char*, int*, int*, const int*, char*, char*, const int*, char*, char*,
                            const int*, const int*, const int*, const int*, int*, const int*, int*, int*, int, int,
                            int, int, int, int);

#ifdef __cplusplus
}
#endif

#endif
