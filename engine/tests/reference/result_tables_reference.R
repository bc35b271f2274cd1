# Reference numbers of the engine's t-value biplot (StBi), t-values (tVal) and squared residual
# lengths (SqRL), computed here with lm and vegan on two tables built without a random
# generator. Table a: 14 samples, 8 species with many absences (the last in units a million times smaller than the
# rest, so its share of the variance is about 1e-9), variables N and P, covariable Al. Table b:
# 18 samples, 6 species, a variable x1, all three levels of a factor A and both of a factor B
# as 0/1 columns, so A3 and B2 are collinear with the others.
# Run: Rscript result_tables_reference.R > result_tables_reference.txt
suppressPackageStartupMessages(library(vegan))

noise <- function(k) (sin(k * 12.9898) * 43758.5453) %% 1
out <- function(tag, ...) cat(tag, formatC(c(...), digits = 10, format = "g"), "\n")

n <- 14
a_env <- cbind(N = round(10 * noise(1:n), 2), P = round(5 * noise(1:n + 100), 2))
a_cov <- cbind(Al = round(3 * noise(1:n + 200), 2))
a <- sapply(1:7, function(j) round(20 * noise(1:n + 300 + 50 * j) + (j %% 3) * a_env[, "N"] +
                                     (j %% 2) * 2 * a_env[, "P"] + j * a_cov[, "Al"], 1))
a[a < 24] <- 0  # absences: the chi-square lengths of the samples reach 1 and more
a <- cbind(a, round(noise(1:n + 900), 3) * 1e-3)
for (i in 1:n) out("a_row", a[i, ], a_env[i, ], a_cov[i, ])

# The t-value of each species' coefficient of each variable in the least-squares fit.
tvalues <- function(y, x, keep) {
  rows <- lapply(seq_len(ncol(y)), function(j) summary(lm(y[, j] ~ ., data = as.data.frame(x)))$coefficients[keep, "t value"])
  do.call(rbind, rows)
}
t_rda <- tvalues(a, a_env, c("N", "P"))
t_partial <- tvalues(a, cbind(a_env, a_cov), c("N", "P"))
t_hybrid <- tvalues(a, a_env[, "N", drop = FALSE], "N")
for (j in 1:ncol(a)) out("t_rda", j, t_rda[j, ])
for (j in 1:ncol(a)) out("t_partial", j, t_partial[j, ])
for (j in 1:ncol(a)) out("t_hybrid", j, t_hybrid[j, ])

# The squared length of each sample's centred profile in the metric w of the species, and
# what is left of it after its projection on the species scores of axes 1..s together.
residuals <- function(e, w, u) {
  whole <- rowSums(sweep(e^2, 2, w, "*"))
  left <- sapply(1:4, function(s) {
    x <- u[, 1:s, drop = FALSE]
    beta <- solve(crossprod(x, w * x), t(x) %*% (w * t(e)))
    r <- e - t(x %*% beta)
    rowSums(sweep(r^2, 2, w, "*"))
  })
  cbind(whole, left)
}
# RDA: the values centred by species, every species of weight 1.
rda_a <- rda(a ~ ., data = as.data.frame(a_env))
sq_rda <- residuals(scale(a, scale = FALSE), rep(1, ncol(a)), scores(rda_a, display = "species", choices = 1:4, scaling = 0))
# CCA: the profiles y_ij G / (r_i c_j) - 1 with the species weights c_j / G.
cca_a <- cca(a ~ ., data = as.data.frame(a_env))
g <- sum(a)
profiles <- a * g / outer(rowSums(a), colSums(a)) - 1
sq_cca <- residuals(profiles, colSums(a) / g, scores(cca_a, display = "species", choices = 1:4, scaling = 0))
for (i in 1:n) out("sqrl_rda", i, sq_rda[i, ])
for (i in 1:n) out("sqrl_cca", i, sq_cca[i, ])

nb <- 18
x1 <- round(8 * noise(1:nb + 1100), 2)
f_a <- rep(1:3, each = 6)
f_b <- rep(1:2, times = 9)
b_env <- cbind(x1 = x1, A1 = f_a == 1, A2 = f_a == 2, A3 = f_a == 3, B1 = f_b == 1, B2 = f_b == 2) + 0
b <- sapply(1:6, function(j) round(15 * noise(1:nb + 1200 + 40 * j) + (j %% 3) * x1 + 6 * (j %% 2) * b_env[, "A1"] +
                                     4 * ((j + 1) %% 2) * b_env[, "A2"] + 3 * (j %% 4) * b_env[, "B1"], 1))
for (i in 1:nb) out("b_row", b[i, ], b_env[i, ])
kept <- c("x1", "A1", "A2", "B1")
t_dummies <- tvalues(b, b_env[, kept], kept)
for (j in 1:ncol(b)) out("t_dummies", j, t_dummies[j, ])
# The t-values of the canonical coefficients: each axis's sample scores (weighted averages of
# the species scores) regressed on the variables kept.
rda_b <- rda(b ~ ., data = as.data.frame(b_env))
wa <- scores(rda_b, display = "wa", choices = 1:4, scaling = 0)
for (k in 1:4) out("tval_dummies", k, summary(lm(wa[, k] ~ ., data = as.data.frame(b_env[, kept])))$coefficients[kept, "t value"])
