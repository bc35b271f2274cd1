# Reference t-values of the regressions after "more ordination axes", in plain R: a CCA of the
# example species on the six variables of regression_env.dta, then four axes more, and an RDA,
# then two axes more. The axes asked for before become covariables (the canonical ones by their
# linear-combination scores), and the next axes are those of the partial analysis. Their
# sample scores (weighted means of the species scores) are regressed by lm on the covariables
# and the standardised variables, covariables first: the variables that the covariables leave
# nothing of are then aliased (NA), as the engine leaves them out as collinear (0 here).
# t-values do not change with the scale of an axis; the test aligns signs on the coefficients.
# Lines: kind tVal row value-of-each-new-canonical-axis.
# Run: Rscript more_axes_reference.R > more_axes_reference.txt
source("read_dta.R")

Y <- read_dta("../../../examples/valley_species.dta", 4)
E <- read_dta("regression_env.dta", 6)

wcentre <- function(x, w) sweep(x, 2, colSums(w * x) / sum(w))
standardised <- function(x, w) {
  x <- wcentre(x, w)
  sweep(x, 2, sqrt(colSums(w * x^2) / sum(w)), "/")
}
# The part of the columns of x that the columns of z (and the mean) leave, in the metric of w.
residual <- function(x, z, w) if (is.null(z)) x else qr.resid(qr(sqrt(w) * cbind(1, z)), sqrt(w) * x) / sqrt(w)

# The first k constrained axes of a response table given as rows R (already centred and
# weighted as the method weights it) with sample weights w: the sample scores (weighted means
# of species scores, up to scale) and the linear-combination scores.
constrained <- function(R, w, E, C, k) {
  X <- sqrt(w) * residual(wcentre(E, w), C, w)
  Rr <- if (is.null(C)) R else qr.resid(qr(sqrt(w) * cbind(1, C)), R)
  fit <- qr.fitted(qr(X, tol = 1e-7), Rr)
  s <- svd(fit, nu = k, nv = k)
  list(x = (Rr %*% s$v) / sqrt(w), lc = s$u / sqrt(w))
}

tvalues <- function(kind, x, E, C, w) {
  terms <- paste0("standardised(E, w)", seq_len(ncol(E)))
  t <- sapply(seq_len(ncol(x)), function(k) {
    f <- summary(lm(x[, k] ~ C + standardised(E, w), weights = w))$coefficients
    ifelse(terms %in% rownames(f), f[match(terms, rownames(f)), 3], 0)
  })
  for (j in seq_len(ncol(E))) cat(kind, "tVal", j, sprintf("%.10g", t[j, ]), "\n")
}

# CCA: the chi-square profiles weighted by the sample totals.
P <- Y / sum(Y)
p <- rowSums(P)
s <- colSums(P)
Q <- (P - outer(p, s)) / sqrt(outer(p, s))
first <- constrained(Q, p, E, NULL, 4)
more <- constrained(Q, p, E, first$lc, 2)
tvalues("cca+4", more$x, E, first$lc, p)

# RDA: the centred species values, every sample of equal weight.
w <- rep(1 / nrow(Y), nrow(Y))
Yc <- sqrt(w) * wcentre(Y, w)
first <- constrained(Yc, w, E, NULL, 2)
more <- constrained(Yc, w, E, first$lc, 2)
tvalues("rda+2", more$x, E, first$lc, w)
