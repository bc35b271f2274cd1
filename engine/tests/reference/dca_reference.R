# Reference numbers of detrended correspondence analysis for the engine's tests, from a DCA
# written here after the published algorithm (reciprocal averaging; detrending by 26 segments
# whose means are smoothed over windows of three; nonlinear rescaling of each axis so that the
# within-sample spread of the species scores is about equal along it; downweighting of species
# rarer than a fifth of the most common), on a 70 x 35 table of counts built here without a
# random generator. Eigenvalues and lengths of gradient of four axes, with 0 to 4 rescaling
# passes, with and without downweighting.
# Run: Rscript dca_reference.R > dca_reference.txt

# Species respond unimodally to two gradients; fixed pseudo-noise in [0, 1).
noise <- function(k) (sin(k * 12.9898) * 43758.5453) %% 1
dca_table <- function(n = 70, m = 35) {
  g1 <- 4 * noise(1:n); g2 <- 2 * noise(1:n + 1000)
  o1 <- 4 * noise(1:m + 2000); o2 <- 2 * noise(1:m + 3000)
  tol <- 0.3 + 0.5 * noise(1:m + 4000); top <- 2 + 30 * noise(1:m + 5000)^2
  y <- outer(1:n, 1:m, function(i, j) top[j] * exp(-0.5 * ((g1[i] - o1[j])^2 / tol[j]^2 + (g2[i] - o2[j])^2 / 0.64)))
  floor(y * (0.5 + noise(outer(1:n, 1:m) + 7000)))
}

binsum <- function(bin, w, n) { out <- numeric(n); s <- rowsum(w, bin); out[as.integer(rownames(s))] <- s; out }

# Species whose effective number of occurrences (N2) is below a fifth of the largest get a
# weight in proportion to it.
downweight <- function(y) {
  n2 <- colSums(y)^2 / colSums(y^2)
  limit <- max(n2) / 5
  sweep(y, 2, ifelse(n2 < limit, n2 / limit, 1), "*")
}

# Segments of an axis: its range cut into equal parts, numbered 3.. with two empty guards a side.
cut_axis <- function(x, segments) {
  h <- (max(x) - min(x)) / segments
  if (!(h >= 1e-10)) h <- 1
  pmin(pmax(trunc((x - min(x)) / h) + 3, 3), segments + 2)
}

# Subtracts from each sample the mean of its segment, averaged over windows of three twice.
detrend <- function(x, r, seg, segments) {
  mk <- segments + 4
  z <- binsum(seg, x * r, mk); zn <- binsum(seg, r, mk)
  k <- 2:(mk - 1)
  window <- numeric(mk)
  window[k] <- (z[k - 1] + z[k] + z[k + 1]) / (zn[k - 1] + zn[k] + zn[k + 1] + 1e-12)
  k <- 3:(mk - 2)
  z[k] <- (window[k - 1] + window[k] + window[k + 1]) / 3
  x - z[seg]
}

# Running (1, 2, 1) / 4 averages until three passes in a row met no empty segment.
smooth <- function(v) {
  g <- length(v); calm <- 1
  for (pass in 1:50) {
    old <- v
    if (any(old[2:g] <= 0)) calm <- 0
    k <- 2:(g - 1)
    v[k] <- 0.25 * old[k - 1] + 0.5 * old[k] + 0.25 * old[k + 1]
    v[1] <- 0.75 * old[1] + 0.25 * old[2]
    v[g] <- 0.75 * old[g] + 0.25 * old[g - 1]
    calm <- calm + 1
    if (calm >= 4) break
  }
  v
}

# Within-sample variance of the species scores and effective numbers of species, by segment
# of the axis (whose lowest sample scores 0); samples of a single species say nothing.
spread <- function(y, r, x, u, g) {
  q <- rowSums(y^2) / r^2
  d <- 2e-20 + rowSums(y * outer(x, u, "-")^2)
  s <- if (max(x) > 0) pmin(pmax(trunc(x / (max(x) / g)) + 1, 1), g) else rep(1, length(x))
  keep <- q <= 0.9999
  list(v = smooth(-1e-20 + binsum(s[keep], (d / r)[keep], g)), n = smooth(-1e-20 + binsum(s[keep], (1 - q)[keep], g)))
}

rescale <- function(y, r, sw, x, u) {
  for (pass in 1:2) {
    lo <- min(x); x <- x - lo; u <- u - lo
    st <- spread(y, r, x, u, 20)
    sd <- sqrt(mean(st$v / st$n))
    x <- x / sd; u <- u / sd
    len <- max(x, 0)
    if (pass == 1) {
      g <- min(max(trunc(5 * len) + 1, 10), 45)
      st <- spread(y, r, x, u, g)
      width <- 1 / sqrt(st$v / st$n + 0.2 / len)
      width <- len * width / sum(width)
      start <- c(0, cumsum(width))
      t <- u / (len / g)
      s <- pmin(pmax(trunc(t) + 1, 1), g)
      u <- (t - (s - 1)) * width[s] + start[s]
    }
    u <- u - sum(sw * u)
    x <- as.vector(y %*% u) / r
  }
  list(x = x, u = u, length = len)
}

dca <- function(y, passes, downweighting, segments = 26) {
  if (downweighting) y <- downweight(y)
  r <- rowSums(y); cs <- colSums(y)
  w <- r / sum(y); sw <- cs / sum(y)
  n <- nrow(y)
  segs <- list(); eig <- numeric(4); len <- numeric(4)
  order <- list(integer(0), 1, c(1, 2, 1), c(1, 2, 3, 2, 1))
  for (k in 1:4) {
    step <- function(x) {
      u <- as.vector(crossprod(y, x)) / cs
      x <- as.vector(y %*% u) / r
      for (a in order[[k]]) x <- detrend(x, r, segs[[a]], segments)
      x - sum(w * x)
    }
    # The largest real eigenvalue of the detrended transition, then power steps to polish it.
    ev <- eigen(sapply(1:n, function(i) step(as.numeric(1:n == i))))
    real <- which(abs(Im(ev$values)) < 1e-9)
    x <- Re(ev$vectors[, real[which.max(Mod(ev$values[real]))]])
    x <- (x - sum(w * x)) / sqrt(sum(w * (x - sum(w * x))^2))
    for (it in 1:500) {
      x1 <- step(x)
      lambda <- sqrt(sum(w * x1^2))
      x1 <- x1 / lambda * sign(sum(w * x1 * x))
      done <- max(abs(x1 - x)) < 1e-14
      x <- x1
      if (done) break
    }
    eig[k] <- lambda
    u <- as.vector(crossprod(y, x)) / cs
    x <- as.vector(y %*% u) / r
    if (lambda <= 0.999)
      for (p in seq_len(passes)) {
        res <- rescale(y, r, sw, x, u)
        x <- res$x; u <- res$u; len[k] <- res$length
      }
    segs[[k]] <- cut_axis(x, segments)
  }
  list(eig = eig, len = len)
}

y <- dca_table()
num <- function(v) format(v, digits = 15, scientific = TRUE)
for (i in seq_len(nrow(y))) cat("row", y[i, ], "\n")
for (dw in c(0, 1)) for (p in 0:4) {
  res <- dca(y, p, dw == 1)
  cat("dca", dw, p, num(res$eig), num(res$len), "\n")
}
