# Reference for the loess model's summary: a curve with the model's default options (degree 1,
# span 0.67, symmetric family, direct surface, exact statistics) on values that are exact in
# single precision, as the model holds them, with one outlier.
# Run: Rscript loess_summary_reference.R > loess_summary_reference.txt
n <- 40
i <- 0:(n - 1)
x <- i / 4
y <- round(64 * (sin(x) + 0.3 * ((i * 7) %% 5 - 2))) / 64
y[30] <- y[30] + 5
num <- function(v) format(v, digits = 15, scientific = TRUE)
cat("x", num(x), "\n")
cat("y", num(y), "\n")
fit <- loess(y ~ x, span = 0.67, degree = 1, family = "symmetric", iterations = 4, surface = "direct",
             statistics = "exact")
# The equivalent number of parameters and the residual standard error.
cat("loess", num(fit$enp), num(fit$s), "\n")
