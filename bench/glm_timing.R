# Times R's glm.fit on the benchmark's response and design (the same columns the models build):
# a Poisson and a normal fit. Prints one line per task: its name, the family and the median
# seconds of the repeats.
# Run: Rscript glm_timing.R DATA REPEATS (DATA: the response, then the design columns, a case a line)
args <- commandArgs(trailingOnly = TRUE)
data <- as.matrix(read.table(args[1]))
repeats <- as.integer(args[2])
y <- data[, 1]
x <- data[, -1, drop = FALSE]
# No garbage collection before each fit: a full collection hands memory back, and the fit's
# first touches of it would then be timed too, as they are not in a session.
seconds <- function(f) median(replicate(repeats, system.time(f(), gcFirst = FALSE)[["elapsed"]]))
cat("fit poisson", seconds(function() glm.fit(x, y, family = poisson())), "\n")
cat("fit gaussian", seconds(function() glm.fit(x, y, family = gaussian())), "\n")
