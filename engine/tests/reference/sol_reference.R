# Reference numbers for the sections of the engine's SOL file, computed with vegan and plain
# weighted regressions from the example data (species and covariables of examples/valley_*.dta;
# environmental variables in sol_reference_env.dta: two measured variables and two of the four
# dummies of a factor, none collinear, and no more than the four axes shown).
# Each analysis is scored as the engine scales it (scaling 2: species scores are weighted means
# of sample scores in unimodal methods, the correlation biplot in linear ones). Axis signs are
# arbitrary; the test aligns them per analysis on the sample scores.
# Lines: kind section row value... (the values of the row's columns in the SOL section).
# Run: Rscript sol_reference.R > sol_reference.txt
suppressMessages(library(vegan))

source("read_dta.R")

Y <- read_dta("../../../examples/valley_species.dta", 4)
E <- read_dta("sol_reference_env.dta", 6)
E7 <- read_dta("../../../examples/valley_env.dta", 6)
C <- read_dta("../../../examples/valley_cov.dta", 7)
colnames(E) <- paste0("e", 1:ncol(E))
n <- nrow(Y)

wcentre <- function(x, w) sweep(x, 2, colSums(w * x) / sum(w))
wsd <- function(x, w) sqrt(colSums(w * wcentre(x, w)^2) / sum(w))
wcor <- function(a, b, w) {
  a <- wcentre(a, w)
  b <- wcentre(b, w)
  t(a) %*% (w * b) / outer(sqrt(colSums(w * a^2)), sqrt(colSums(w * b^2)))
}
# Residuals of the columns of x after a weighted regression on the columns of z.
wresid <- function(x, z, w) residuals(lm(x ~ z, weights = w))

# The regression of the sample scores on the standardised variables (and the covariables):
# coefficients, their t-values and the fitted scores.
regression <- function(x, E, w, C = NULL) {
  Es <- wcentre(E, w) / rep(wsd(E, w), each = nrow(E))
  q <- ncol(E)
  fits <- lapply(seq_len(ncol(x)), function(k) {
    if (is.null(C)) lm(x[, k] ~ Es, weights = w) else lm(x[, k] ~ Es + C, weights = w)
  })
  list(coef = sapply(fits, function(f) coef(f)[1 + 1:q]),
       t = sapply(fits, function(f) summary(f)$coefficients[1 + 1:q, 3]),
       fitted = sapply(fits, fitted))
}

# Inter-set correlations, biplot scores (correlation x sd of the variable as the analysis
# uses it x sd of the axis) and centroids (value- and weight-weighted mean sample scores).
variables <- function(x, E, w, C = NULL) {
  Ea <- if (is.null(C)) E else wresid(E, C, w)
  sdE <- wsd(Ea, w) / wsd(E, w)
  core <- wcor(Ea, x, w)
  list(CorE = core, BipE = core * outer(sdE, wsd(x, w)),
       CenE = t(sapply(seq_len(ncol(E)), function(j) colSums(w * E[, j] * x) / sum(w * E[, j]))))
}

# The t-value biplot of a constrained analysis with no more variables than axes: the
# environmental points are the coefficients over the root of their inflation factors; read
# off the biplot, the t-value of species i on variable j is 2 s_i.e_j / |s_i|^2, which must be
# the t-value of the weighted regression of the species (its chi-square profile in unimodal
# methods) on the variables and covariables. Then the percentages of the species' variance
# explained by the variables and covariables together, and by the variables.
t_biplot <- function(kind, x, Z, E, w, C = NULL) {
  Es <- wcentre(E, w) / rep(wsd(E, w), each = nrow(E))
  Ea <- if (is.null(C)) Es else wresid(Es, C, w)
  inflation <- diag(solve(t(Ea) %*% (w * Ea) / sum(w)))
  put(kind, "EtBi", regression(x, E, w, C)$coef / sqrt(inflation))
  q <- ncol(E)
  t_values <- t(sapply(seq_len(ncol(Z)), function(i) {
    fit <- if (is.null(C)) lm(Z[, i] ~ E, weights = w) else lm(Z[, i] ~ E + C, weights = w)
    summary(fit)$coefficients[1 + 1:q, 3]
  }))
  variance <- colSums(w * wcentre(Z, w)^2)
  left <- function(z) colSums(w * wresid(Z, z, w)^2)
  both <- 100 * (1 - left(cbind(E, C)) / variance)
  put(kind, "StBi", cbind(t_values, both, if (is.null(C)) both else 100 * (left(C) - left(cbind(C, E))) / variance))
}

num <- function(v) format(v, digits = 15, scientific = TRUE)
# A table of five axes is written as its four and, as section "<section>+5", the fifth: the
# test bounds how far the engine's fourth axis may lean towards the fifth by its scale.
put <- function(kind, section, m) {
  m <- as.matrix(m)
  if (ncol(m) == 5) {
    put(kind, paste0(section, "+5"), m[, 5, drop = FALSE])
    m <- m[, 1:4]
  }
  for (i in seq_len(nrow(m))) cat(kind, section, i, num(m[i, ]), "\n")
}
# The first five eigenvalues, from which the test judges how well each axis is determined (the
# CA of these data has its fourth and fifth eigenvalues 0.4 % apart: 0.15411, 0.15348).
put_eigenvalues <- function(kind, lam) cat(kind, "Eig", 1, num(lam[1:5]), "\n")

# The t-value biplot of an unconstrained analysis, read as its user reads it: the t-value of
# species i on variable j is that of the regression of the species' fit by the four axes
# (Zhat) on the variables, over the standard error of the species' own regression on them.
t_biplot_of_axes <- function(kind, x, Z, Zhat, E, w) {
  Es <- wcentre(E, w) / rep(wsd(E, w), each = nrow(E))
  inflation <- diag(solve(t(Es) %*% (w * Es) / sum(w)))
  put(kind, "EtBi", regression(x, E, w)$coef / sqrt(inflation))
  t_values <- t(sapply(seq_len(ncol(Z)), function(i) {
    own <- summary(lm(Z[, i] ~ E, weights = w))$coefficients[-1, 2]
    coef(lm(Zhat[, i] ~ E, weights = w))[-1] / own
  }))
  variance <- colSums(w * wcentre(Z, w)^2)
  explained <- 100 * (1 - colSums(w * wresid(Z, E, w)^2) / variance)
  put(kind, "StBi", cbind(t_values, explained, explained))
}
put_variables <- function(kind, x, E, w, C = NULL, regressions = TRUE) {
  if (regressions) {
    r <- regression(x, E, w, C)
    put(kind, "Regr", r$coef)
    put(kind, "tVal", r$t)
  }
  v <- variables(x, E, w, C)
  put(kind, "CorE", v$CorE)
  put(kind, "BipE", v$BipE)
  put(kind, "CenE", v$CenE)
}

# Unimodal: sample scores x (weighted means of species scores, sum p x^2 = 1 on constrained
# axes), species scores u = v sqrt(lambda) (weighted means of x), chi-square profiles for the
# fit of species and samples, tolerances and heterogeneities.
unimodal <- function(kind, m, constrained, E = NULL, C = NULL) {
  ax <- if (constrained) m$CCA else m$CA
  axes <- if (constrained) 1:4 else 1:5
  lam <- ax$eig[axes]
  # A constrained iteration has as many eigenvalues as variables; the next is 0.
  put_eigenvalues(kind, if (constrained) c(ax$eig, 0) else ax$eig)
  P <- Y / sum(Y)
  p <- rowSums(P)
  s <- colSums(P)
  x <- if (constrained) ax$wa[, axes] else ax$u[, axes]
  u <- sweep(ax$v[, axes], 2, sqrt(lam), "*")
  put(kind, "Samp", x)
  put(kind, "Spec", u)
  put(kind, "Tol", sapply(axes, function(k) sqrt(colSums(Y * outer(x[, k], u[, k], "-")^2) / colSums(Y))))
  put(kind, "Het", sapply(axes, function(k) sqrt(rowSums(Y * outer(x[, k], u[, k], "-")^2) / rowSums(Y))))
  # Fit of the species: fractions of each species' chi-square variance, covariables or not;
  # the percentage explained by the environmental variables beyond the covariables.
  e <- sweep(P / p, 2, s, "/") - 1
  variance <- colSums(p * e^2)
  fit <- t(apply(sweep(ax$v[, 1:4]^2, 2, lam[1:4], "*"), 1, cumsum)) / variance
  left <- function(z) if (is.null(z)) variance else colSums(p * wresid(e, z, p)^2)
  explained <- if (is.null(E)) 0 else 100 * (left(C) - left(cbind(C, E))) / variance
  put(kind, "CFit", cbind(fit, variance, explained))
  if (is.null(C)) {
    length2 <- colSums(t(e^2) * s)
    left <- length2 - t(apply(sweep(x[, 1:4]^2, 2, lam[1:4], "*"), 1, cumsum))
    put(kind, "SqRL", cbind(left, length2, 100 * (1 - left[, 4] / length2)))
  }
  if (!is.null(E)) {
    put_variables(kind, x, E, p, C)
    put(kind, "SamE", if (constrained) ax$u[, axes] else regression(x, E, p)$fitted)
    if (constrained) t_biplot(kind, x, e, E, p, C)
    else t_biplot_of_axes(kind, x, e, ax$u[, 1:4] %*% diag(sqrt(lam[1:4])) %*% t(ax$v[, 1:4]), E, p)
  }
  invisible(x)
}

# Linear (PCA, RDA): sample scores with mean square 1 over the samples, species scores
# adjusted for species variance (their correlations with the axes in a PCA).
linear <- function(kind, m, constrained, E) {
  ax <- if (constrained) m$CCA else m$CA
  axes <- if (constrained) 1:4 else 1:5
  lam <- ax$eig[axes]
  put_eigenvalues(kind, (if (constrained) c(ax$eig, 0) else ax$eig)[1:5] / m$tot.chi)
  w <- rep(1 / n, n)
  x <- (if (constrained) ax$wa else ax$u)[, axes] * sqrt(n)
  sdy <- wsd(Y, w)
  put(kind, "Samp", x)
  put(kind, "Spec", sweep(ax$v[, axes], 2, sqrt(lam * (n - 1) / n), "*") / sdy)
  # Fit of the species: the variance column is the species' share of the total sum of squares
  # times the number of samples; residual lengths of the samples in sums of squares.
  Yc <- wcentre(Y, w)
  total <- sum(Yc^2)
  fit <- t(apply(sweep(ax$v[, 1:4]^2, 2, lam[1:4], "*"), 1, cumsum)) / (colSums(Yc^2) / (n - 1))
  fitted <- colSums(wresid(Yc, E, w)^2)
  put(kind, "CFit", cbind(fit, n * colSums(Yc^2) / total, 100 * (1 - fitted / colSums(Yc^2))))
  length2 <- rowSums(Yc^2)
  left <- length2 - t(apply(sweep(x[, 1:4]^2, 2, lam[1:4] / m$tot.chi * total / n, "*"), 1, cumsum))
  put(kind, "SqRL", cbind(left, length2, 100 * (1 - left[, 4] / length2)))
  put_variables(kind, x, E, w)
  put(kind, "SamE", if (constrained) ax$u[, axes] * sqrt(n) else regression(x, E, w)$fitted)
  if (constrained) t_biplot(kind, x, Y, E, w)
  else t_biplot_of_axes(kind, x, Yc, sqrt(n - 1) * ax$u[, 1:4] %*% diag(sqrt(lam[1:4])) %*% t(ax$v[, 1:4]), E, w)
}

linear("pca", rda(Y), FALSE, E)
linear("rda", rda(Y ~ ., data = as.data.frame(E)), TRUE, E)
unimodal("ca", cca(Y), FALSE, E)
unimodal("cca", cca(Y ~ ., data = as.data.frame(E)), TRUE, E)
pcca <- cca(Y ~ . + Condition(C), data = as.data.frame(E))
unimodal("pcca", pcca, TRUE, E, C)

# Supplementary variables: after a CA, the analysis's own variables regressed on its axes
# (next-analysis answer 3); after a CCA, the seven variables of the example file, all four
# dummies included, only correlated (answer 2).
ca <- cca(Y)$CA
x_ca <- ca$u[, 1:5]
p <- rowSums(Y) / sum(Y)
put_variables("ca+3", x_ca, E, p)
put("ca+3", "SamE", regression(x_ca, E, p)$fitted)
profiles <- sweep(Y / rowSums(Y), 2, colSums(Y) / sum(Y), "/") - 1
t_biplot_of_axes("ca+3", x_ca, profiles, ca$u[, 1:4] %*% diag(sqrt(ca$eig[1:4])) %*% t(ca$v[, 1:4]), E, p)
put_variables("cca+2", cca(Y ~ ., data = as.data.frame(E))$CCA$wa[, 1:4], E7, p, regressions = FALSE)

# DCA by segments with rescaling: vegan's decorana agrees on the first three axes. Its fourth
# axis comes from an iteration that stops at a residual five times the engine's and agrees only
# within 0.3 % of its length, so three are kept; the test holds the fourth by the tables that
# follow from the SOL file's own scores.
d <- decorana(Y)
xd <- scores(d, display = "sites", origin = FALSE)[, 1:3]
ud <- scores(d, display = "species", origin = FALSE)[, 1:3]
put("dca", "Samp", xd)
put("dca", "Spec", ud)
put("dca", "Tol", sapply(1:3, function(k) sqrt(colSums(Y * outer(xd[, k], ud[, k], "-")^2) / colSums(Y))))
put("dca", "Het", sapply(1:3, function(k) sqrt(rowSums(Y * outer(xd[, k], ud[, k], "-")^2) / rowSums(Y))))
r <- regression(xd, E, p)
put("dca", "Regr", r$coef)
put("dca", "tVal", r$t)
v <- variables(xd, E, p)
put("dca", "CorE", v$CorE)
# After rescaling, the biplot scores are regression coefficients on the first two axes (the
# biplot's axes): the inverse of the cross-products of the species scores (about their
# weighted mean, where the engine has them when it computes the biplot) under the species
# weights, times the correlations times the standard deviations of the axes; other axes are 0.
axes <- 1:2
species_weights <- colSums(Y) / sum(Y)
centred <- wcentre(ud[, axes], species_weights)
cross <- t(centred) %*% (species_weights * centred)
covariances <- v$CorE[, axes] * rep(wsd(xd[, axes], p), each = ncol(E))
put("dca", "BipE", cbind(t(solve(cross, t(covariances))), 0, 0))
put("dca", "CenE", v$CenE)
put("dca", "SamE", r$fitted)

# DCCA detrended by second-order polynomials, from its definition: each constrained axis is the
# first eigenvector of the CCA restricted to the combinations of the variables that are
# orthogonal (under the sample weights) to the earlier axes and to the detrending terms; the
# term of axis 1 is its square, centred, made orthogonal to axis 1 and brought into the space of
# the variables. With four variables the engine constrains axes 1 and 2 only (the terms leave
# too little of the space of the variables for more), and these two are kept. The sample scores (weighted means of the species scores) are made
# orthogonal to the terms of their axis; their regression on the variables gives the
# coefficients, t-values and linear combinations.
P <- Y / sum(Y)
p <- rowSums(P)
K <- P %*% (t(P) / colSums(P))
Es <- wcentre(E, p) / rep(wsd(E, p), each = n)
# The part of the columns of a orthogonal to the columns of b, under the weights p.
orthogonal <- function(a, b) a - b %*% solve(t(b) %*% (p * b), t(b) %*% (p * a))
constrained_axis <- function(space) {
  d <- qr(sqrt(p) * space)
  q <- qr.Q(d)[, seq_len(d$rank), drop = FALSE] / sqrt(p)
  e <- eigen(t(q) %*% K %*% q, symmetric = TRUE)
  list(lambda = e$values[1], z = q %*% e$vectors[, 1])
}
a1 <- constrained_axis(Es)
term <- orthogonal(wcentre(a1$z^2, p), a1$z)
term <- fitted(lm(term ~ Es, weights = p))
a2 <- constrained_axis(orthogonal(Es, cbind(a1$z, term)))
z <- cbind(a1$z, a2$z)
lambda <- c(a1$lambda, a2$lambda)
u <- t(P) %*% z / colSums(P)
x <- sweep(P %*% u / p, 2, lambda, "/")
x[, 2] <- orthogonal(x[, 2, drop = FALSE], term)
put("dcca", "Samp", x)
put("dcca", "Spec", u)
put("dcca", "SamE", z)
put_variables("dcca", x, E, p)
