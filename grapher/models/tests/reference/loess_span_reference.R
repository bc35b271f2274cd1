# Reference for the loess model's neighbour count: spans whose share of the cases is a whole
# number (n x span = q), where a span held in single precision or a count without R's margin
# takes q - 1 neighbours. The predictors are irregular, so that the q-th and the (q-1)-th
# nearest case lie at different distances; every value is exact in single precision.
# Run: Rscript loess_span_reference.R > loess_span_reference.txt
n <- 70
i <- 0:(n - 1)
x <- i / 4 + ((i * i * 7) %% 11) / 64
z <- ((i * 13) %% n) / 8 + ((i * 5) %% 7) / 64
y <- round(64 * (sin(x) + 0.3 * ((i * 7) %% 5 - 2) + 0.1 * z)) / 64
num <- function(v) format(v, digits = 15, scientific = TRUE)
cat("x", num(x), "\n")
cat("z", num(z), "\n")
cat("y", num(y), "\n")
# cases, span, degree, predictors
fits <- list(c(20, 0.9, 2, 1), c(70, 0.7, 1, 1), c(50, 0.58, 2, 1), c(40, 0.35, 1, 1), c(40, 0.45, 2, 2),
             c(20, 0.9, 1, 2))
for (f in fits) {
  k <- 1:f[1]
  d <- data.frame(x = x[k], z = z[k], y = y[k])
  form <- if (f[4] == 1) y ~ x else y ~ x * z
  fit <- loess(form, data = d, span = f[2], degree = f[3], family = "gaussian", surface = "direct",
               statistics = "exact")
  # The equivalent number of parameters, the residual standard error and R2 (the squared
  # correlation of fitted and observed values).
  cat("fit", f[1], num(f[2]), f[3], f[4], num(fit$enp), num(fit$s), num(cor(fitted(fit), d$y)^2), "\n")
}
