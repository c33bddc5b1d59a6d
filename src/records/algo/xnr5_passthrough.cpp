// Defaults and validation of the xnr5 passthrough records (rux/records/algo/xnr5_passthrough.h).
#include "rux/records/algo/xnr5_passthrough.h"

#include <cstddef>
#include <cstdint>

#include "records/algo/algo_record_ops.h"
#include "records/tables/xnr5_tables.h"

namespace rux {
namespace {

using namespace xnr5_tables;

// Shared tables under the names of the tuning record's fields.
constexpr const auto& kHfBlfNoisemodelBasefuncYAX = kHfBasefuncYAX;
// Each alias is a reference of deduced array type, so it keeps the shared table's extent and makes
// no copy. Editing a table in xnr5_tables changes every field bound to it here.
constexpr const auto& kHfBlfNoisemodelBasefuncYAY = kHfBasefuncYAY;
constexpr const auto& kHfBlfNoisemodelBasefuncYASlope = kHfBasefuncYASlope;
constexpr const auto& kHfBlfNoisemodelBasefuncYBX = kHfBasefuncYBX;
constexpr const auto& kHfBlfNoisemodelBasefuncYBY = kHfBasefuncYBY;
constexpr const auto& kHfBlfNoisemodelBasefuncYBSlope = kHfBasefuncYBSlope;
constexpr const auto& kHfBlfNoisemodelBasefuncYCX = kHfBasefuncYCX;
constexpr const auto& kHfBlfNoisemodelBasefuncYCY = kHfBasefuncYCY;
constexpr const auto& kHfBlfNoisemodelBasefuncYCSlope = kHfBasefuncYCSlope;
// The HF U-A x knots come from a table named for the HF, MF and LF stages together, not an HF-only
// one, so an edit there reaches beyond this HF field.
constexpr const auto& kHfBlfNoisemodelBasefuncUAX = kHfMfLfBasefuncUAX;
constexpr const auto& kHfBlfNoisemodelBasefuncUAY = kHfBasefuncUAY;
constexpr const auto& kHfBlfNoisemodelBasefuncUASlope = kHfBasefuncUASlope;
constexpr const auto& kHfBlfNoisemodelBasefuncUBX = kHfBasefuncUBX;
constexpr const auto& kHfBlfNoisemodelBasefuncUBY = kHfBasefuncUBY;
constexpr const auto& kHfBlfNoisemodelBasefuncUBSlope = kHfBasefuncUBSlope;
constexpr const auto& kHfBlfNoisemodelBasefuncUCX = kHfBasefuncUCX;
constexpr const auto& kHfBlfNoisemodelBasefuncUCY = kHfBasefuncUCY;
constexpr const auto& kHfBlfNoisemodelBasefuncUCSlope = kHfBasefuncUCSlope;
constexpr const auto& kHfBlfNoisemodelBasefuncVAY = kHfBasefuncVAY;
constexpr const auto& kHfBlfNoisemodelBasefuncVASlope = kHfBasefuncVASlope;
// As with U-A, the HF V-B x knots are bound to the HF/MF/LF table rather than an HF-only one.
constexpr const auto& kHfBlfNoisemodelBasefuncVBX = kHfMfLfBasefuncVBX;
constexpr const auto& kHfBlfNoisemodelBasefuncVBY = kHfBasefuncVBY;
constexpr const auto& kHfBlfNoisemodelBasefuncVBSlope = kHfBasefuncVBSlope;
constexpr const auto& kHfBlfNoisemodelBasefuncVCX = kHfBasefuncVCX;
constexpr const auto& kHfBlfNoisemodelBasefuncVCY = kHfBasefuncVCY;
constexpr const auto& kHfBlfNoisemodelBasefuncVCSlope = kHfBasefuncVCSlope;
// The radial-dependent gain curve of the HF stage uses the stage-less tables, so its x, y and
// slope all come from one unprefixed set.
constexpr const auto& kHfBlfNoisemodelRadialdependentGainX = kRadialdependentGainX;
constexpr const auto& kHfBlfNoisemodelRadialdependentGainY = kRadialdependentGainY;
constexpr const auto& kHfBlfNoisemodelRadialdependentGainSlope = kRadialdependentGainSlope;
// The colour-dependent A, B and C terms also come from stage-less tables.
constexpr const auto& kHfBlfNoisemodelColordependentA = kColordependentA;
constexpr const auto& kHfBlfNoisemodelColordependentB = kColordependentB;
constexpr const auto& kHfBlfNoisemodelColordependentC = kColordependentC;
// The HF colour-dependent gain curve uses the HF/MF/LF tables, while the VLF stage further down
// binds its own VLF tables for the same field.
constexpr const auto& kHfBlfNoisemodelColordependentGainX = kHfMfLfColordependentGainX;
constexpr const auto& kHfBlfNoisemodelColordependentGainY = kHfMfLfColordependentGainY;
constexpr const auto& kHfBlfNoisemodelColordependentGainSlope = kHfMfLfColordependentGainSlope;
// The gray-dependent gain x knots come from the HF/MF/LF table, but its y and slope come from
// stage-less tables, so one curve draws on two table families.
constexpr const auto& kHfBlfNoisemodelGraydependentGainX = kHfMfLfGraydependentGainX;
constexpr const auto& kHfBlfNoisemodelGraydependentGainY = kGraydependentGainY;
constexpr const auto& kHfBlfNoisemodelGraydependentGainSlope = kGraydependentGainSlope;
// The MF stage takes 2D FIR luma coefficients, while the LF stage binds a separate, unprefixed FIR
// table.
constexpr const auto& kMfBlf2dfirLumaCoefs = kMf2dfirLumaCoefs;
// The MF base-function tables are MF-only except where a shared table is named explicitly below.
constexpr const auto& kMfBlfNoisemodelBasefuncYAY = kMfBasefuncYAY;
constexpr const auto& kMfBlfNoisemodelBasefuncYASlope = kMfBasefuncYASlope;
constexpr const auto& kMfBlfNoisemodelBasefuncYBX = kMfBasefuncYBX;
constexpr const auto& kMfBlfNoisemodelBasefuncYBY = kMfBasefuncYBY;
constexpr const auto& kMfBlfNoisemodelBasefuncYBSlope = kMfBasefuncYBSlope;
constexpr const auto& kMfBlfNoisemodelBasefuncYCX = kMfBasefuncYCX;
constexpr const auto& kMfBlfNoisemodelBasefuncYCY = kMfBasefuncYCY;
constexpr const auto& kMfBlfNoisemodelBasefuncYCSlope = kMfBasefuncYCSlope;
constexpr const auto& kMfBlfNoisemodelBasefuncUAY = kMfBasefuncUAY;
constexpr const auto& kMfBlfNoisemodelBasefuncUASlope = kMfBasefuncUASlope;
// The MF U-B x knots are bound to a table shared by name with the LF stage.
constexpr const auto& kMfBlfNoisemodelBasefuncUBX = kMfLfBasefuncUBX;
constexpr const auto& kMfBlfNoisemodelBasefuncUBY = kMfBasefuncUBY;
constexpr const auto& kMfBlfNoisemodelBasefuncUBSlope = kMfBasefuncUBSlope;
// The MF U-C x knots come from a table named for the MF and VLF stages, not from the MF/LF family
// used just above.
constexpr const auto& kMfBlfNoisemodelBasefuncUCX = kMfVlfBasefuncUCX;
constexpr const auto& kMfBlfNoisemodelBasefuncUCY = kMfBasefuncUCY;
constexpr const auto& kMfBlfNoisemodelBasefuncUCSlope = kMfBasefuncUCSlope;
// The MF V-A x knots are bound to the MF/LF table, like U-B.
constexpr const auto& kMfBlfNoisemodelBasefuncVAX = kMfLfBasefuncVAX;
constexpr const auto& kMfBlfNoisemodelBasefuncVAY = kMfBasefuncVAY;
constexpr const auto& kMfBlfNoisemodelBasefuncVASlope = kMfBasefuncVASlope;
constexpr const auto& kMfBlfNoisemodelBasefuncVBY = kMfBasefuncVBY;
constexpr const auto& kMfBlfNoisemodelBasefuncVBSlope = kMfBasefuncVBSlope;
constexpr const auto& kMfBlfNoisemodelBasefuncVCY = kMfBasefuncVCY;
constexpr const auto& kMfBlfNoisemodelBasefuncVCSlope = kMfBasefuncVCSlope;
// The LF FIR luma coefficients bind the unprefixed FIR table, which differs from the MF 2D FIR
// table above.
constexpr const auto& kLfBlfFirLumaCoefs = kFirLumaCoefs;
// Every LF base-function alias from here on binds an LF-prefixed table.
constexpr const auto& kLfBlfNoisemodelBasefuncYAX = kLfBasefuncYAX;
constexpr const auto& kLfBlfNoisemodelBasefuncYAY = kLfBasefuncYAY;
constexpr const auto& kLfBlfNoisemodelBasefuncYASlope = kLfBasefuncYASlope;
constexpr const auto& kLfBlfNoisemodelBasefuncYBX = kLfBasefuncYBX;
constexpr const auto& kLfBlfNoisemodelBasefuncYBY = kLfBasefuncYBY;
constexpr const auto& kLfBlfNoisemodelBasefuncYBSlope = kLfBasefuncYBSlope;
constexpr const auto& kLfBlfNoisemodelBasefuncYCX = kLfBasefuncYCX;
constexpr const auto& kLfBlfNoisemodelBasefuncYCY = kLfBasefuncYCY;
constexpr const auto& kLfBlfNoisemodelBasefuncYCSlope = kLfBasefuncYCSlope;
constexpr const auto& kLfBlfNoisemodelBasefuncUAY = kLfBasefuncUAY;
constexpr const auto& kLfBlfNoisemodelBasefuncUASlope = kLfBasefuncUASlope;
constexpr const auto& kLfBlfNoisemodelBasefuncUBY = kLfBasefuncUBY;
constexpr const auto& kLfBlfNoisemodelBasefuncUBSlope = kLfBasefuncUBSlope;
constexpr const auto& kLfBlfNoisemodelBasefuncUCX = kLfBasefuncUCX;
constexpr const auto& kLfBlfNoisemodelBasefuncUCY = kLfBasefuncUCY;
constexpr const auto& kLfBlfNoisemodelBasefuncUCSlope = kLfBasefuncUCSlope;
constexpr const auto& kLfBlfNoisemodelBasefuncVAY = kLfBasefuncVAY;
constexpr const auto& kLfBlfNoisemodelBasefuncVASlope = kLfBasefuncVASlope;
constexpr const auto& kLfBlfNoisemodelBasefuncVBY = kLfBasefuncVBY;
constexpr const auto& kLfBlfNoisemodelBasefuncVBSlope = kLfBasefuncVBSlope;
constexpr const auto& kLfBlfNoisemodelBasefuncVCY = kLfBasefuncVCY;
constexpr const auto& kLfBlfNoisemodelBasefuncVCSlope = kLfBasefuncVCSlope;
// The VLF base-function aliases bind VLF-prefixed tables throughout.
constexpr const auto& kVlfBlfNoisemodelBasefuncYAX = kVlfBasefuncYAX;
constexpr const auto& kVlfBlfNoisemodelBasefuncYAY = kVlfBasefuncYAY;
constexpr const auto& kVlfBlfNoisemodelBasefuncYASlope = kVlfBasefuncYASlope;
constexpr const auto& kVlfBlfNoisemodelBasefuncYBX = kVlfBasefuncYBX;
constexpr const auto& kVlfBlfNoisemodelBasefuncYBY = kVlfBasefuncYBY;
constexpr const auto& kVlfBlfNoisemodelBasefuncYBSlope = kVlfBasefuncYBSlope;
constexpr const auto& kVlfBlfNoisemodelBasefuncYCX = kVlfBasefuncYCX;
constexpr const auto& kVlfBlfNoisemodelBasefuncYCY = kVlfBasefuncYCY;
constexpr const auto& kVlfBlfNoisemodelBasefuncYCSlope = kVlfBasefuncYCSlope;
constexpr const auto& kVlfBlfNoisemodelBasefuncUAX = kVlfBasefuncUAX;
constexpr const auto& kVlfBlfNoisemodelBasefuncUAY = kVlfBasefuncUAY;
constexpr const auto& kVlfBlfNoisemodelBasefuncUASlope = kVlfBasefuncUASlope;
constexpr const auto& kVlfBlfNoisemodelBasefuncUBX = kVlfBasefuncUBX;
constexpr const auto& kVlfBlfNoisemodelBasefuncUBY = kVlfBasefuncUBY;
constexpr const auto& kVlfBlfNoisemodelBasefuncUBSlope = kVlfBasefuncUBSlope;
constexpr const auto& kVlfBlfNoisemodelBasefuncUCY = kVlfBasefuncUCY;
constexpr const auto& kVlfBlfNoisemodelBasefuncUCSlope = kVlfBasefuncUCSlope;
constexpr const auto& kVlfBlfNoisemodelBasefuncVAY = kVlfBasefuncVAY;
constexpr const auto& kVlfBlfNoisemodelBasefuncVASlope = kVlfBasefuncVASlope;
constexpr const auto& kVlfBlfNoisemodelBasefuncVBX = kVlfBasefuncVBX;
constexpr const auto& kVlfBlfNoisemodelBasefuncVBY = kVlfBasefuncVBY;
constexpr const auto& kVlfBlfNoisemodelBasefuncVBSlope = kVlfBasefuncVBSlope;
constexpr const auto& kVlfBlfNoisemodelBasefuncVCX = kVlfBasefuncVCX;
constexpr const auto& kVlfBlfNoisemodelBasefuncVCY = kVlfBasefuncVCY;
constexpr const auto& kVlfBlfNoisemodelBasefuncVCSlope = kVlfBasefuncVCSlope;
// The VLF colour-dependent gain curve has its own x, y and slope tables instead of the HF/MF/LF
// ones used by HF.
constexpr const auto& kVlfBlfNoisemodelColordependentGainX = kVlfColordependentGainX;
constexpr const auto& kVlfBlfNoisemodelColordependentGainY = kVlfColordependentGainY;
constexpr const auto& kVlfBlfNoisemodelColordependentGainSlope = kVlfColordependentGainSlope;
// Only the x knots of the VLF gray-dependent gain get a VLF table here.
constexpr const auto& kVlfBlfNoisemodelGraydependentGainX = kVlfGraydependentGainX;
// The VHF stage binds only its Y-A base-function curve.
constexpr const auto& kVhfBlfNoisemodelBasefuncYAX = kVhfBasefuncYAX;
constexpr const auto& kVhfBlfNoisemodelBasefuncYAY = kVhfBasefuncYAY;
constexpr const auto& kVhfBlfNoisemodelBasefuncYASlope = kVhfBasefuncYASlope;

}  // namespace

// These expansions sit in namespace rux after the anonymous namespace closes, so they can see
// every alias above unqualified.
RUX_ALGO_RECORD_OPS(xnr5_1_passthrough, RUX_ALGO_XNR5_1_PASSTHROUGH_FIELDS)
RUX_ALGO_RECORD_OPS(xnr5_2_passthrough, RUX_ALGO_XNR5_2_PASSTHROUGH_FIELDS)

}  // namespace rux
