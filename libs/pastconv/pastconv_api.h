/* The clipboard conversion library libpastconv.so: a TAB-separated text table, as a
 * spreadsheet copies it, becomes a data file.
 *
 * _pastgrd reads the text file `textPath` and writes the data file `dataPath` (through a
 * temporary file beside it, so a failed conversion leaves no target). The table's labels
 * stand in row 1 and column 1: variable labels in row 1 and sample labels in column 1, or the
 * other way round when `samplesInColumns` is 1. `generateVariableLabels` and
 * `generateSampleLabels` say that the table has no such labels: they are made up as
 * "Var0001", "Samp0001", ... (a label cell left empty is made up the same way). Labels keep
 * their bytes (UTF-8) and are cut to the data file's 8 bytes between characters, and a label
 * alike to one before it is numbered within them.
 * Values are numbers in the C locale, written as copied; `emptyCellsAreZero`
 * 1 reads an empty or missing cell as 0, 0 refuses it. `skipLines` leading lines of the text
 * are ignored. `condensed` 1 writes condensed format, 0 full format. `title` is the data
 * file's first line (null: a blank line; line ends in it become blanks).
 *
 * Returns 0 on success, else a code that pastgrd_message explains. */
#ifndef PASTCONV_API_H
#define PASTCONV_API_H

#define PASTCONV_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

PASTCONV_EXPORT int _pastgrd(const char* textPath, const char* dataPath, int skipLines, int generateVariableLabels,
                             int generateSampleLabels, int emptyCellsAreZero, int condensed, int samplesInColumns,
                             const char* title);
typedef int (*PastgrdEntry)(const char*, const char*, int, int, int, int, int, int, const char*);

/* The reason of a non-zero result of _pastgrd (a static text). */
PASTCONV_EXPORT const char* pastgrd_message(int result);
typedef const char* (*PastgrdMessageEntry)(int);

/* _pastgrd, which also says why it failed: the text of pastgrd_message, for a cell that stops
 * the table its row and column in the text (from 1) and what it holds, and for a data file
 * that cannot be written the file and the system's reason. On success it says what the
 * conversion changed in the table as copied: labels numbered ("Achill#2") because a label
 * before them has the same first 8 characters, labels cut to the 8 bytes of a label, rows
 * shorter than the table (their missing
 * cells are 0), empty cells written as 0 (by column and row), rows with cells past the row of labels (their columns get made-up labels) and
 * values with more digits than the file keeps (with the value written); empty when the table
 * was taken as copied. Written into `reason`, at most `size` bytes with
 * the ending NUL. */
PASTCONV_EXPORT int pastgrd_convert(const char* textPath, const char* dataPath, int skipLines,
                                    int generateVariableLabels, int generateSampleLabels, int emptyCellsAreZero,
                                    int condensed, int samplesInColumns, const char* title, char* reason, int size);
typedef int (*PastgrdConvertEntry)(const char*, const char*, int, int, int, int, int, int, const char*, char*, int);

/* Told how far pastgrd_convert_watched has come: `stage` 1 while the table is read from the
 * text, 2 while the data file's values are sized and written, with `permille` (0 to 1000) of
 * the stage done. A return other than 0 stops the conversion: it then leaves no data file (an
 * earlier file of that name stays as it was) and returns 10, "The conversion was stopped.". */
typedef int (*PastgrdWatch)(void* context, int stage, int permille);

/* pastgrd_convert, telling `watch` (given `context`) how far it has come, several times a
 * second of work, and stopped by it; a null watch is never told. `decimalMark` and `groupMark`
 * are the desktop's number marks (null: the C form's, "." and none): where the point groups
 * digits ("1.234" may be 1234), a column whose numbers with a point could each be grouped, and
 * none of which tells otherwise ("0.5", "1234"), stops the table at its first such cell, whose
 * reason names both readings; where the decimal mark is a comma, the reason for "1,500" names
 * both 1.5 and 1500. */
PASTCONV_EXPORT int pastgrd_convert_watched(const char* textPath, const char* dataPath, int skipLines,
                                            int generateVariableLabels, int generateSampleLabels,
                                            int emptyCellsAreZero, int condensed, int samplesInColumns,
                                            const char* title, char* reason, int size, PastgrdWatch watch,
                                            void* context, const char* decimalMark, const char* groupMark);
typedef int (*PastgrdConvertWatchedEntry)(const char*, const char*, int, int, int, int, int, int, const char*, char*,
                                          int, PastgrdWatch, void*, const char*, const char*);

#ifdef __cplusplus
}
#endif

#endif
