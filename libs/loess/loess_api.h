/* The local regression library libloess.so: a response fitted against one or two predictors
 * by locally weighted regression of degree 1 or 2, evaluated directly at every case and at
 * any new point.
 *
 * A caller sets a loess_struct up with loess_setup (which copies the data and sets the
 * default options), changes the model and control fields it wants, fits with loess and
 * predicts with predict. Every entry that can fail returns 1 on success and 0 on failure;
 * loess_error then gives the reason. The library never prints and never ends the program.
 * Memory the library allocates in a structure is freed by loess_free_mem / pred_free_mem. */
#ifndef LOESS_API_H
#define LOESS_API_H

#define LOESS_EXPORT __attribute__((visibility("default")))
#define LOESS_MAX_PREDICTORS 2

#ifdef __cplusplus
extern "C" {
#endif

struct loess_inputs {
  long n;           /* cases */
  long p;           /* predictors, 1 or 2 */
  double* y;        /* n responses */
  double* x;        /* n x p predictor values, column after column */
  double* weights;  /* n prior weights, 1 after set-up */
};

struct loess_model {
  double span;  /* > 0; beyond 1 every case is a neighbour and the radius grows */
  int degree;   /* 1 or 2 */
  int normalize; /* two predictors are scaled by their 10% trimmed standard deviations */
  int parametric[LOESS_MAX_PREDICTORS];  /* conditionally parametric in that predictor */
  int drop_square[LOESS_MAX_PREDICTORS]; /* its square left out of a degree-2 local model */
  const char* family; /* "gaussian" or "symmetric" (robust) */
};

struct loess_control {
  const char* surface; /* "direct": each value is its own local fit */
  int iterations;      /* fits of a "symmetric" family: the first plus its robustness updates */
};

struct loess_outputs {
  double* fitted_values;    /* n */
  double* fitted_residuals; /* n, observed minus fitted */
  double* robust;           /* n robustness weights of the last fit (1 for "gaussian") */
  double enp;               /* equivalent number of parameters, trace(L'L) */
  double s;                 /* residual standard error */
  double one_delta;         /* trace((I-L)'(I-L)) */
  double trace_hat;         /* trace(L) */
};

struct loess_struct {
  struct loess_inputs in;
  struct loess_model model;
  struct loess_control control;
  struct loess_outputs out;
  double divisor[LOESS_MAX_PREDICTORS]; /* the predictors' scales of the last fit */
};

struct pred_struct {
  double* fit; /* m predicted values */
  long m;
};

/* Copies x (n x p) and y (n) into s, which must be zeroed or freed before; weights 1; span
 * 0.75, degree 2, normalize on, no parametric or dropped terms, family "gaussian", surface
 * "direct", 4 iterations. */
LOESS_EXPORT int loess_setup(const double* x, const double* y, long n, long p, struct loess_struct* s);
typedef int (*LoessSetupEntry)(const double*, const double*, long, long, struct loess_struct*);

/* Fits every case; the outputs hold the fitted values, residuals and statistics. */
LOESS_EXPORT int loess(struct loess_struct* s);
typedef int (*LoessEntry)(struct loess_struct*);

/* The fitted surface at m new points (m x p, column after column) into pre->fit. s must be
 * fitted. Standard errors are not offered: se must be 0. */
LOESS_EXPORT int predict(const double* points, long m, struct loess_struct* s, struct pred_struct* pre, int se);
typedef int (*LoessPredictEntry)(const double*, long, struct loess_struct*, struct pred_struct*, int);

/* Why the last failing call of this thread failed. */
LOESS_EXPORT const char* loess_error(void);
typedef const char* (*LoessErrorEntry)(void);

LOESS_EXPORT void loess_free_mem(struct loess_struct* s);
typedef void (*LoessFreeEntry)(struct loess_struct*);

LOESS_EXPORT void pred_free_mem(struct pred_struct* pre);
typedef void (*PredFreeEntry)(struct pred_struct*);

/* A deep copy of from, fitted state included, into to (zeroed or freed before). */
LOESS_EXPORT int CopyLoessStructure(const struct loess_struct* from, struct loess_struct* to);
typedef int (*CopyLoessEntry)(const struct loess_struct*, struct loess_struct*);

#ifdef __cplusplus
}
#endif

#endif
