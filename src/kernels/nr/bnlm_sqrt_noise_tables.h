// The constant tables of the square-root noise model (rux::bnlm::sqrt_noise_tables): Bessel-function
// sums over z = f^2 and an erf table. They are constant data written out in
// bnlm_sqrt_noise_tables.cpp; the functions below are the formulas they come from, to which a test
// holds every entry bit for bit.
#pragma once

namespace rux::bnlm {

constexpr int kSqrtNoiseTableSize = 10001;  // k = 0 .. 10000 of the fine and coarse tables
constexpr int kSqrtNoiseErfSize = 501;      // k = 0 .. 500 of the erf table

// Table A: e^-z (I_-1/4(z) + I_3/4(z) + I_5/4(z)); table B: e^-z I_1/4(z); z = f^2 with
// f = k / 10000 (fine, rounded to 10 significant digits) or f = k / 100 (coarse), f = 2^-52 at k = 0.
extern const double kSqrtNoiseFineA[kSqrtNoiseTableSize];
extern const double kSqrtNoiseFineB[kSqrtNoiseTableSize];
extern const double kSqrtNoiseCoarseA[kSqrtNoiseTableSize];
extern const double kSqrtNoiseCoarseB[kSqrtNoiseTableSize];
// erf(sqrt(2) k / 100).
extern const double kSqrtNoiseErf[kSqrtNoiseErfSize];

// Entry k of tables A and B, fine or coarse, by the series and expansions of the model.
struct SqrtNoiseEntry {
  double a;
  double b;
};
SqrtNoiseEntry sqrt_noise_entry(int k, bool fine);

// Entry k of the erf table.
double sqrt_noise_erf_entry(int k);

}  // namespace rux::bnlm
