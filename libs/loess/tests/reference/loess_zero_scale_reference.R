# Reference fits for the robustness passes at a zero scale: sparse counts along a gradient (a
# species absent from most samples), whose robust fit is exact at half the cases or more after
# some pass, so that six median absolute residuals are 0. R's loess then gives every case
# weight 1 again, and the pass after is the least-squares fit. Each kept case reaches that edge
# before its last pass and is fitted by R (a last pass exact at half the cases leaves R no
# residual scale). Passes are followed by R's own weighted fits to tell R's zero scales from
# those of a few 1e-15, the rounding of fits exact at their cases, which R weighs as any other
# scale; cases with such a pass are left out. Data built here without a random generator.
# Run: Rscript loess_zero_scale_reference.R > loess_zero_scale_reference.txt
out <- function(...) cat(..., "\n", sep = " ")
num <- function(v) format(v, digits = 15, scientific = TRUE)
robust <- function(y, x, span, degree, iterations)
  tryCatch(suppressWarnings(loess(y ~ x, span = span, degree = degree, family = "symmetric",
                                  control = loess.control(surface = "direct", statistics = "exact",
                                                          iterations = iterations))),
           error = function(e) NULL)
# Six median absolute residuals of each pass before the last, each pass a least-squares fit
# under the robustness weights of the one before (R's rule: every weight 1 at a scale of 0).
passScales <- function(y, x, span, degree, iterations) {
  weights <- rep(1, length(y))
  scales <- numeric(0)
  for (j in seq_len(iterations - 1)) {
    f <- suppressWarnings(loess(y ~ x, weights = weights, span = span, degree = degree,
                                control = loess.control(surface = "direct", statistics = "exact")))
    r <- abs(y - fitted(f))
    scale <- 6 * median(r)
    scales <- c(scales, scale)
    u <- r / scale
    weights <- if (scale == 0) rep(1, length(y)) else ifelse(u > 0.999, 0, ifelse(u <= 0.001, 1, (1 - u^2)^2))
  }
  scales
}
kept <- 0
for (k in 1:400) {
  n <- 14 + (k * 7) %% 27
  i <- 1:n
  u <- (sin((i + 100 * k) * 12.9898) * 43758.5453) %% 1
  v <- (sin((i + 100 * k) * 78.233) * 43758.5453) %% 1
  x <- signif(sort(i + 0.8 * (v - 0.5)), 6)
  centre <- n * (0.2 + 0.6 * ((k * 0.618) %% 1))
  width <- n * (0.05 + 0.25 * ((k * 0.382) %% 1))
  y <- ifelse(abs(x - centre) < width, floor(1 + 4 * u), 0)
  y[u < 0.06] <- 1
  span <- c(0.3, 0.45, 0.6, 0.75, 0.9)[1 + k %% 5]
  degree <- 1 + k %% 2
  iterations <- 4 + k %% 2
  scales <- passScales(y, x, span, degree, iterations)
  f <- robust(y, x, span, degree, iterations)
  if (!any(scales == 0) || any(scales > 0 & scales < 1e-12 * max(y)) || is.null(f)) next
  out("case", n, span, degree, iterations, which(scales == 0)[1])
  out("x", num(x))
  out("y", num(y))
  out("fitted", num(fitted(f)))
  out("stats", num(c(f$trace.hat, f$enp, f$one.delta, f$s)))
  kept <- kept + 1
  if (kept == 24) break
}
