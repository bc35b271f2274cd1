# Reference fits for the local regression library's tests: one and two predictors, degrees 1
# and 2, conditionally parametric and dropped-square terms, gaussian and symmetric families,
# unit and unequal prior weights, each fitted directly with exact statistics and predicted at
# new points, some beyond the data. Data of six significant digits built here without a random
# generator; the last case is an outlier for the symmetric family.
# Run: Rscript loess_reference.R > loess_reference.txt
n <- 40
i <- 1:n
u <- (sin(i * 12.9898) * 43758.5453) %% 1
x <- signif(seq(0.5, 9.5, length.out = n) + 0.2 * (u - 0.5), 6)
z <- signif(1 + 8 * ((i * 13) %% n) / (n - 1) + 0.05 * u, 6)
y <- signif(sin(x) + 0.3 * z + 0.4 * (u - 0.5), 6)
y[n] <- y[n] + 4
w <- 0.5 + ((i * 7) %% 5) / 4
newx <- c(0, 2.25, 5.5, 10.5)
newz <- c(4, 1.5, 8.5, 5)
out <- function(...) cat(..., "\n", sep = " ")
num <- function(v) format(v, digits = 15, scientific = TRUE)
out("x", num(x))
out("z", num(z))
out("y", num(y))
out("newx", num(newx))
out("newz", num(newz))
out("weights", num(w))
# p degree span parametric(x, z) drop.square(x, z) symmetric normalize weighted
designs <- list(
  c(1, 1, 0.67, 0, 0, 0, 0, 0, 1, 0), c(1, 2, 0.5, 0, 0, 0, 0, 0, 1, 0), c(1, 1, 0.4, 0, 0, 0, 0, 1, 1, 0),
  c(1, 2, 1.5, 0, 0, 0, 0, 0, 1, 0), c(1, 2, 0.75, 0, 0, 0, 0, 1, 1, 0),
  c(2, 1, 0.6, 0, 0, 0, 0, 0, 1, 0), c(2, 2, 0.5, 0, 0, 0, 0, 0, 1, 0), c(2, 2, 0.8, 0, 1, 0, 0, 0, 1, 0),
  c(2, 2, 0.8, 0, 1, 0, 1, 0, 1, 0), c(2, 2, 0.7, 0, 0, 1, 0, 1, 1, 0), c(2, 1, 0.9, 1, 0, 0, 0, 1, 0, 0),
  c(2, 2, 0.6, 0, 0, 0, 0, 1, 0, 0),
  c(1, 2, 0.6, 0, 0, 0, 0, 1, 1, 1), c(2, 1, 0.7, 0, 0, 0, 0, 1, 1, 1), c(2, 2, 0.8, 0, 0, 0, 0, 0, 1, 1))
cases <- data.frame(x = x, z = z, y = y)
for (d in designs) {
  names <- c("x", "z")
  preds <- names[seq_len(d[1])]
  fam <- if (d[8] == 1) "symmetric" else "gaussian"
  cases$prior <- if (d[10] == 1) w else rep(1, n)
  fit <- loess(as.formula(paste("y ~", paste(preds, collapse = " + "))), data = cases, weights = prior,
               degree = d[2], span = d[3],
               parametric = names[c(d[4], d[5]) == 1], drop.square = names[c(d[6], d[7]) == 1],
               family = fam, normalize = d[9] == 1, iterations = 4,
               surface = "direct", statistics = "exact")
  newdata <- if (d[1] == 1) data.frame(x = newx) else data.frame(x = newx, z = newz)
  out("fit", d)
  out("fitted", num(fitted(fit)))
  out("stats", num(c(fit$trace.hat, fit$enp, fit$one.delta, fit$s)))
  out("predict", num(predict(fit, newdata)))
}
