# Reference fits for the additive model's tests: gaussian, binomial (presence) and Poisson
# responses on one and two predictors, data of six significant digits built here without a
# random generator.
#
# gam() cannot be held to the model's own rules, and the two differ by 1e-3 to 3e-2 for two
# reasons: its search for a term's penalty is fixed inside the package (spar in [-1.5, 1.5],
# tolerance 1e-4) and runs again at every scoring step, where the model searches spar in
# [1e-10, 1.5] with tolerance 1e-3 and keeps the penalty while the term's trace stays within 5 %
# of the request; and its binomial and Poisson start values are not the model's. So the local
# scoring runs here, with the model's start values and stopping rules, around the package's own
# backfitting (s.wam) and nonlinearity statistic: it stops when the deviance changes by at most
# 1e-10 of itself (plus 1e-4) and the last backfit met its tolerance of 1e-9 within 30 passes,
# after 25 scoring steps at most. smooth.spline runs the same golden-section search as the
# model when given its settings; a penalty is handed to the package as the spar that gives it
# under the current weights. For the gaussian family (constant weights) the fits are also
# checked against gam() itself.
# Run: Rscript gam_reference.R > gam_reference.txt
suppressPackageStartupMessages(library(gam))
n <- 50
i <- 1:n
u <- (sin(i * 12.9898) * 43758.5453) %% 1
x <- signif(seq(0.5, 9.5, length.out = n) + 0.1 * (u - 0.5), 6)
z <- signif(1 + 8 * ((i * 17) %% n) / (n - 1) + 0.05 * u, 6)   # spread evenly, in scrambled order
hump <- 2.5 * exp(-(x - 5)^2 / 5)
data <- list(
  normal = signif(1 + hump + 0.2 * z + (u - 0.5), 6),
  binomial = as.numeric(hump + 0.15 * z + 2.5 * (u - 0.5) > 1.6),
  poisson = round(exp(0.2 + 0.5 * hump) * (0.5 + u)))
families <- list(list(0, "normal", gaussian()), list(1, "binomial", binomial()), list(2, "poisson", poisson()))
# The model's start values (one trial per binomial case).
start <- list(normal = function(y) y, binomial = function(y) y + (0.5 - y), poisson = function(y) ifelse(y == 0, 0.167, y))
out <- function(...) cat(..., "\n", sep = " ")
num <- function(v) format(v, digits = 15, scientific = TRUE)

# The package's spar as a penalty under weights w is ratio * 16^(6 spar - 2), where ratio is
# tr(X'WX) / tr(Sigma); smooth.spline reports the ratio for weights rescaled to mean 1.
ratio <- function(v, w) smooth.spline(v, v, w = w, spar = 0.5)$ratio * mean(w)
# The model's search for the penalty whose trace (intercept and linear part included) is
# df + 1: the penalty at the best point, and the one last tried, whose fit the search leaves.
search <- function(v, w, df) {
  fit <- smooth.spline(v, v, w = w, df = df + 1,
                       control.spar = list(low = 1e-10, high = 1.5, tol = 1e-3, eps = sqrt(2^-53), maxit = 10000))
  c(best = fit$ratio * 16^(6 * fit$spar - 2), last = fit$lambda) * mean(w)
}
spar.for <- function(v, w, lambda) (log(lambda / ratio(v, w), 16) + 2) / 6

additive <- function(family, mustart, y, predictors, df) {
  nobs <- length(y)
  weights <- rep(1, nobs)
  q <- length(predictors)
  X <- cbind(1, do.call(cbind, predictors))
  frame <- gam:::gam.match(predictors)
  frame$n <- nobs
  frame$p <- ncol(X)
  frame$df <- rep(0, q)   # the spar given is used as it stands
  smooth <- matrix(0, nobs, q, dimnames = list(NULL, paste0("s", 1:q)))
  columns <- as.list(1 + 1:q)
  names(columns) <- colnames(smooth)
  eta <- family$linkfun(mustart)
  mu <- family$linkinv(eta)
  dev <- sum(family$dev.resids(y, mu, weights))
  working <- function() list(z = eta + (y - mu) / family$mu.eta(eta), w = family$mu.eta(eta)^2 / family$variance(mu))
  step <- working()
  lambda <- last <- numeric(q)
  achieved <- df
  spar <- function(penalties) mapply(spar.for, predictors, list(step$w), penalties)
  for (iteration in 1:1000) {
    searched <- iteration == 1 | abs(achieved - df) > 0.05 * achieved
    for (k in which(searched)) {
      found <- search(predictors[[k]], step$w, df[k])
      lambda[k] <- found[["best"]]
      last[k] <- found[["last"]]
    }
    maxit <- 30
    if (any(searched)) {
      # The first backfitting pass smooths a searched term with the penalty last tried.
      frame$spar <- spar(ifelse(searched, last, lambda))
      fit <- gam:::s.wam(X, step$z, step$w, smooth, columns, frame, maxit = 1, tol = 1e-9)
      smooth <- fit$smooth
      maxit <- 29
    }
    frame$spar <- spar(lambda)
    # s.wam warns when its passes ran out before the smooths settled.
    settled <- TRUE
    fit <- withCallingHandlers(gam:::s.wam(X, step$z, step$w, smooth, columns, frame, maxit = maxit, tol = 1e-9),
                               warning = function(w) { settled <<- FALSE; invokeRestart("muffleWarning") })
    smooth <- fit$smooth
    achieved <- fit$nl.df + 1
    eta <- fit$fitted.values
    mu <- family$linkinv(eta)
    old <- dev
    dev <- sum(family$dev.resids(y, mu, weights))
    if ((abs((old - dev) / (old + 1e-4)) <= 1e-10 && settled) || iteration >= 25) break
    step <- working()
  }
  residuals <- working()$z - eta
  list(deviance = dev, null.deviance = sum(family$dev.resids(y, sum(weights * y) / sum(weights), weights)),
       lambda = lambda, nl.chisq = gam:::gam.nlchisq(fit$qr, residuals, step$w, smooth), fitted = mu)
}

out("x", num(x))
out("z", num(z))
for (d in names(data)) out("data", d, num(data[[d]]))
for (f in families) {
  y <- data[[f[[2]]]]
  for (design in list(c(1, 3, 0), c(1, 1, 0), c(2, 3, 2), c(2, 2.5, 4))) {
    two <- design[1] == 2
    fit <- additive(f[[3]], start[[f[[2]]]](y), y, if (two) list(x = x, z = z) else list(x = x), if (two) design[2:3] else design[2])
    if (f[[1]] == 0) {
      # gam() smooths with the best penalty from its first pass on, hence 1e-6, not rounding.
      spar <- mapply(spar.for, if (two) list(x, z) else list(x), list(rep(1, n)), fit$lambda)
      rhs <- paste0("s(x, spar = ", format(spar[1], digits = 17), ")",
                    if (two) paste0(" + s(z, spar = ", format(spar[2], digits = 17), ")") else "")
      direct <- gam(as.formula(paste("y ~", rhs)), control = gam.control(epsilon = 1e-12, bf.epsilon = 1e-9, bf.maxit = 30))
      stopifnot(isTRUE(all.equal(unname(fitted(direct)), unname(fit$fitted), tolerance = 1e-6)))
    }
    out("fit", f[[1]], design)
    out("deviance", num(c(fit$deviance, fit$null.deviance)))
    out("nlchisq", num(fit$nl.chisq))
    out("fitted", num(fit$fitted))
  }
}
