# Reference numbers of the Monte Carlo test of the canonical axes with leverage-corrected
# residuals, under the full model, computed here from its definition with plain projections on
# a table built without a random generator: 20 samples, 6 species, explanatory variables x1 and
# x2, covariable c (linear analysis: the species are centred, every sample has weight 1/20).
# The residuals of the full model (constant, covariable and variables) are each divided by
# sqrt(1 - h), h the sample's leverage in that model, and move with their sample: sample s of
# a permutation takes the corrected residuals of sample perm[s]. With q the covariables and
# variables of the full model, q0 the covariables and p the variables:
#   V = n (T - trace) / (n - q - 1), df = n - q0 - p - 1, T the total after the covariables;
#   observed: F = trace / (T - trace) df / p, F1 = lambda1 / (T - lambda1) df;
#   permuted: F* = trace* / (V - trace* - e*) df / p, F1* = lambda1* / (V - lambda1* - e*) df,
#   trace* and lambda1* of the permuted residuals fitted on the variables after the constant and
#   the covariable, e* the fit of the constant and the covariable;
#   P = (1 + the permutations whose F* reaches F - 0.0001) / (1 + permutations).
# Lines: row (species, x1, x2, c), perm (number, the sample each sample takes its residuals
# from), observed (F, F1), permuted (number, F*, F1*), p (P of the trace, P of the first axis).
# Run: Rscript leverage_test_reference.R > leverage_test_reference.txt
noise <- function(k) (sin(k * 12.9898) * 43758.5453) %% 1
out <- function(tag, ...) cat(tag, formatC(c(...), digits = 12, format = "g"), "\n")

n <- 20
m <- 6
x <- cbind(x1 = round(10 * noise(1:n), 2), x2 = round(5 * noise(1:n + 100), 2))
cv <- round(3 * noise(1:n + 200), 2)
y <- sapply(1:m, function(j) round(10 * noise(1:n + 300 + 50 * j) + (j %% 3) * 0.15 * x[, "x1"] + (j %% 2) * cv, 1))
for (i in 1:n) out("row", y[i, ], x[i, ], cv[i])

project <- function(a, v) {
  q <- qr.Q(qr(a))
  q %*% (t(q) %*% v)
}
null_model <- cbind(1, cv)
full_model <- cbind(null_model, x)
q0 <- 1
p <- 2
q <- q0 + p
df <- n - q0 - p - 1
fit_of_variables <- function(v) project(full_model, v) - project(null_model, v)
first_of <- function(f) max(svd(f)$d)^2

total <- sum((y - project(null_model, y))^2)
fitted <- fit_of_variables(y)
trace <- sum(fitted^2)
first <- first_of(fitted)
f_trace <- trace / (total - trace) * df / p
f_first <- first / (total - first) * df
out("observed", f_trace, f_first)

residuals <- y - project(full_model, y)
leverage <- rowSums(qr.Q(qr(full_model))^2)
corrected <- residuals / sqrt(1 - leverage)
v <- n * (total - trace) / (n - q - 1)

count <- 99
exceed <- c(0, 0)
for (k in 1:count) {
  perm <- order(noise(1:n + 1000 * k))
  out("perm", k, perm)
  moved <- corrected[perm, ]
  e <- sum(project(null_model, moved)^2)
  f <- fit_of_variables(moved)
  t_star <- sum(f^2)
  first_star <- first_of(f)
  f_star <- c(t_star / (v - t_star - e) * df / p, first_star / (v - first_star - e) * df)
  out("permuted", k, f_star)
  exceed <- exceed + (c(f_trace, f_first) - 0.0001 <= f_star)
}
out("p", (exceed + 1) / (count + 1))
