#!/usr/bin/perl
# Runs a compiler (the arguments after the source and build folders), then writes the paths of
# its dependency file (-MF) that lie in the build folder, where ninja runs it, or in the source
# folder, relative to the build folder. Ninja 1.11 reads "&" and "'" in a dependency file's
# paths as separators: with the folders' own paths in it, every object would seem changed at
# every build of a clone whose path holds them.
use strict;
use warnings;
use File::Spec;

my $source = shift @ARGV;
my $build = shift @ARGV;
system { $ARGV[0] } @ARGV;
exit($? == -1 ? 127 : ($? & 127 ? 128 + ($? & 127) : $? >> 8)) if $? != 0;

my $depfile;
for my $i (0 .. $#ARGV - 1) { $depfile = $ARGV[$i + 1] if $ARGV[$i] eq '-MF'; }
exit 0 unless defined $depfile && -f $depfile;

# As the compilers write a path there: a blank and "#" after a backslash, "$" doubled.
sub escaped {
  my ($path) = @_;
  $path =~ s/\$/\$\$/g;
  $path =~ s/([ #])/\\$1/g;
  return $path;
}

my %relative = ($build => '', $source => File::Spec->abs2rel($source, $build) . '/');
open(my $in, '<', $depfile) or die "$depfile: $!\n";
my $text = do { local $/; <$in> };
close($in);
# The longer folder first, as one may hold the other.
for my $folder (sort { length($b) <=> length($a) } keys %relative) {
  my $from = escaped("$folder/");
  my $to = escaped($relative{$folder});
  $text =~ s/\Q$from\E/$to/g;
}
open(my $out, '>', $depfile) or die "$depfile: $!\n";
print $out $text;
close($out) or die "$depfile: $!\n";
