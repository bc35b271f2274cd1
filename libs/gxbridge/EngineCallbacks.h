/* The caller's table of five callbacks, which the engine library reaches through the bridge.
 * The caller stores the table's address in the engine library's exported word `_func_ptr`
 * before every call of `gradix`; each callback runs on the caller's thread, inside that
 * call, and returns 1 when it did its work (0 when it could not, say without a window). */
#ifndef ENGINE_CALLBACKS_H
#define ENGINE_CALLBACKS_H

#ifdef __cplusplus
extern "C" {
#endif

/* Why a candidate's permutation test could not be done: the test report then has P-value -1,
 * F-ratio -1 and, in place of its number of permutations, minus one of these. */
enum EngineUntestable {
  ENGINE_UNTESTABLE_NO_RESIDUAL_DEGREES = 1,
  ENGINE_UNTESTABLE_NO_RESIDUAL_VARIANCE = 2,
  ENGINE_UNTESTABLE_COLLINEAR = 3,
  ENGINE_UNTESTABLE_NOTHING_PERMUTED = 4
};

/* The reason as the engine's print file and the callers show it. */
static inline const char* engineUntestableReason(int reason) {
  switch (reason) {
    case ENGINE_UNTESTABLE_NO_RESIDUAL_DEGREES:
      return "no residual degrees of freedom";
    case ENGINE_UNTESTABLE_NO_RESIDUAL_VARIANCE:
      return "no residual variance";
    case ENGINE_UNTESTABLE_COLLINEAR:
      return "collinear with the variables selected";
    case ENGINE_UNTESTABLE_NOTHING_PERMUTED:
      return "the permutation design leaves every sample in place";
    default:
      return "no reason given";
  }
}

/* A label half: four characters and a terminating zero. */
typedef char EngineLabelHalf[5];

typedef struct EngineCallbacks {
  /* A note to show, with its caption. */
  int (*messageBox)(const char* text, const char* caption);
  /* One step of an interactive forward selection. `answer` holds the offered default on entry
   * and receives the choice: n adds variable n, -n tests it, -999 tests the best, 0 ends.
   * The lists run over the candidates in list order; `ranking` holds list positions from 1,
   * best first. A P-value is -1 when untested and -2 when tests are off. */
  int (*selectionStep)(int nCandidates, int* answer, int testFlag, const int* ranking, const int* numbers,
                       const double* extraFits, const EngineLabelHalf* firstHalves,
                       const EngineLabelHalf* secondHalves, double displayThreshold, double cumulativeFit,
                       double totalFit, const double* pValues);
  /* Never called by the engine. */
  int (*reserved)(void);
  /* The result of one permutation test of a candidate, or why it could not be done (above). */
  int (*testReport)(double pValue, const char* firstHalf, const char* secondHalf, double fRatio, int permutations);
  /* A progress text. */
  int (*progress)(const char* text);
} EngineCallbacks;

#ifdef __cplusplus
}
#endif

#endif
