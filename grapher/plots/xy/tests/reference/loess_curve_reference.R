# Reference for the loess response curve of an XY diagram: the data of the loess library's own
# reference, fitted with the models' default options (degree 1, span 0.67, symmetric family,
# normalised, direct surface, exact statistics) and predicted along the 40-point curve grid over
# the nice range 0..10 of the predictor.
# Run: Rscript loess_curve_reference.R > loess_curve_reference.txt
n <- 40
i <- 1:n
u <- (sin(i * 12.9898) * 43758.5453) %% 1
x <- signif(seq(0.5, 9.5, length.out = n) + 0.2 * (u - 0.5), 6)
z <- signif(1 + 8 * ((i * 13) %% n) / (n - 1) + 0.05 * u, 6)
y <- signif(sin(x) + 0.3 * z + 0.4 * (u - 0.5), 6)
y[n] <- y[n] + 4
grid <- (0:39) * 10 / 39
out <- function(...) cat(..., "\n", sep = " ")
num <- function(v) format(v, digits = 15, scientific = TRUE)
fit <- loess(y ~ x, degree = 1, span = 0.67, family = "symmetric", normalize = TRUE, iterations = 4,
             surface = "direct", statistics = "exact")
out("x", num(x))
out("y", num(y))
out("grid", num(grid))
out("predict", num(predict(fit, data.frame(x = grid))))
