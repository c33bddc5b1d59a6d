// gdc7 kernel (see gdc7.h): a stream-constant stage that settles the resolutions, the crop and
// the switches (and a substitute lens when the sensor data has none), then a per-frame stage that
// runs the view model and converts its result into the register fields.
#include "kernels/geometry/gdc7.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "kernel_class/kernel_class_compute.h"
#include "kernels/geometry/gdc5.h"
#include "kernels/geometry/view_model.h"
#include "platform/jeb_log.h"
#include "rux/records/isp/gdc.h"
#include "utils/round_and_wrap.h"

namespace {

using Output = rux::jeb_rux_gdc7_output;
using ScalarSetter = void (Output::*)(int32_t);
using ArraySetter = void (Output::*)(int32_t, unsigned int);

// Upper bound on the homographies written and the size of the offset table; slots from the used
// count up to this bound are zeroed.
constexpr int kMaxHomographies = 16;
constexpr double kPi = 3.14159265358979323846;

// Every register value goes through the output object's setter and into the record.
void put(Output* output, ScalarSetter set, int32_t& field, int32_t value) {
  (output->*set)(value);
  // The record field mirrors the setter call, so the two stay equal as long as every register
  // write goes through put.
  field = value;
}
// The setter takes the element index as unsigned; the record array is indexed with the same value.
void put(Output* output, ArraySetter set, int32_t* field, int index, int32_t value) {
  (output->*set)(value, static_cast<unsigned int>(index));
  field[index] = value;
}
void put_all(Output* output, ArraySetter set, int32_t* field, const int32_t* values, int count) {
  // Writes values[0 .. count - 1] into elements 0 .. count - 1 in order; a count of 0 writes
  // nothing.
  for (int i = 0; i < count; ++i) put(output, set, field, i, values[i]);
}

// Computed in 64 bits so the subtraction cannot overflow before saturate_to_int narrows it; it
// turns a size into the last inclusive index, e.g. 1920 gives 1919.
int32_t minus_one(int32_t v) { return rux::numeric::saturate_to_int(int64_t{v} - 1); }

// tan(i * 50 / 255 degrees) to four decimals, i = 0 .. 255: the incidence angles of a pinhole lens
// of 100 degrees field of view sampled over its half field.
constexpr float kPinholeTan[256] = {
    0.0000f, 0.0034f, 0.0068f, 0.0103f, 0.0137f, 0.0171f, 0.0205f, 0.0240f, 0.0274f, 0.0308f, 0.0342f, 0.0377f, 0.0411f,
    0.0445f, 0.0479f, 0.0514f, 0.0548f, 0.0582f, 0.0617f, 0.0651f, 0.0686f, 0.0720f, 0.0754f, 0.0789f, 0.0823f, 0.0858f,
    0.0892f, 0.0927f, 0.0961f, 0.0996f, 0.1030f, 0.1065f, 0.1100f, 0.1134f, 0.1169f, 0.1204f, 0.1238f, 0.1273f, 0.1308f,
    0.1343f, 0.1378f, 0.1412f, 0.1447f, 0.1482f, 0.1517f, 0.1552f, 0.1587f, 0.1622f, 0.1658f, 0.1693f, 0.1728f, 0.1763f,
    0.1799f, 0.1834f, 0.1869f, 0.1905f, 0.1940f, 0.1976f, 0.2011f, 0.2047f, 0.2083f, 0.2118f, 0.2154f, 0.2190f, 0.2226f,
    0.2262f, 0.2298f, 0.2334f, 0.2370f, 0.2406f, 0.2442f, 0.2479f, 0.2515f, 0.2552f, 0.2588f, 0.2625f, 0.2661f, 0.2698f,
    0.2735f, 0.2771f, 0.2808f, 0.2845f, 0.2882f, 0.2919f, 0.2957f, 0.2994f, 0.3031f, 0.3069f, 0.3106f, 0.3144f, 0.3181f,
    0.3219f, 0.3257f, 0.3295f, 0.3333f, 0.3371f, 0.3409f, 0.3447f, 0.3485f, 0.3524f, 0.3562f, 0.3601f, 0.3640f, 0.3679f,
    0.3717f, 0.3756f, 0.3796f, 0.3835f, 0.3874f, 0.3913f, 0.3953f, 0.3993f, 0.4032f, 0.4072f, 0.4112f, 0.4152f, 0.4192f,
    0.4233f, 0.4273f, 0.4314f, 0.4354f, 0.4395f, 0.4436f, 0.4477f, 0.4518f, 0.4559f, 0.4601f, 0.4642f, 0.4684f, 0.4726f,
    0.4768f, 0.4810f, 0.4852f, 0.4894f, 0.4937f, 0.4979f, 0.5022f, 0.5065f, 0.5108f, 0.5151f, 0.5195f, 0.5238f, 0.5282f,
    0.5326f, 0.5370f, 0.5414f, 0.5458f, 0.5503f, 0.5548f, 0.5592f, 0.5637f, 0.5683f, 0.5728f, 0.5774f, 0.5819f, 0.5865f,
    0.5911f, 0.5957f, 0.6004f, 0.6051f, 0.6097f, 0.6144f, 0.6192f, 0.6239f, 0.6287f, 0.6335f, 0.6383f, 0.6431f, 0.6479f,
    0.6528f, 0.6577f, 0.6626f, 0.6676f, 0.6725f, 0.6775f, 0.6825f, 0.6875f, 0.6926f, 0.6977f, 0.7028f, 0.7079f, 0.7130f,
    0.7182f, 0.7234f, 0.7286f, 0.7339f, 0.7392f, 0.7445f, 0.7498f, 0.7552f, 0.7606f, 0.7660f, 0.7714f, 0.7769f, 0.7824f,
    0.7879f, 0.7935f, 0.7991f, 0.8047f, 0.8104f, 0.8160f, 0.8218f, 0.8275f, 0.8333f, 0.8391f, 0.8449f, 0.8508f, 0.8567f,
    0.8627f, 0.8687f, 0.8747f, 0.8808f, 0.8869f, 0.8930f, 0.8992f, 0.9054f, 0.9116f, 0.9179f, 0.9242f, 0.9306f, 0.9370f,
    0.9435f, 0.9499f, 0.9565f, 0.9630f, 0.9697f, 0.9763f, 0.9830f, 0.9898f, 0.9966f, 1.0034f, 1.0103f, 1.0173f, 1.0242f,
    1.0313f, 1.0384f, 1.0455f, 1.0527f, 1.0599f, 1.0672f, 1.0746f, 1.0820f, 1.0894f, 1.0969f, 1.1045f, 1.1121f, 1.1198f,
    1.1276f, 1.1354f, 1.1432f, 1.1512f, 1.1592f, 1.1672f, 1.1753f, 1.1835f, 1.1918f,
};

// A scale factor as a float division; a zero divisor leaves the scale neutral.
float ratio(int64_t numerator, int32_t divisor) {
  // Used for gdc_in_sf and gdc_out_sf: an input or output height of 0 gives 1.0 instead of a
  // division by zero.
  if (divisor == 0) return 1.0f;
  // Both operands become float before dividing, e.g. 2160 over 1080 gives 2.0.
  return static_cast<float>(numerator) / static_cast<float>(divisor);
}

// Q31 of a positive fraction below 1, rounded half up; the top of the range at or above it.
int32_t bowl_scale_q31(double scale) {
  // 2147483647 / 2^31 is the largest Q31 value; scales at or above it, 1.0 included, saturate here
  // instead of overflowing the multiply below.
  if (scale >= 2147483647.0 / 2147483648.0) return 2147483647;
  // The negated test sends NaN, zero and negative scales to 0.
  if (!(scale > 0.0)) return 0;
  // Rounded half up by floor(x + 0.5), e.g. 0.5 gives 1073741824.5 and floor gives 1073741824.
  return rux::numeric::trunc_to_int(std::floor(scale * 2147483648.0 + 0.5));
}

// Truncated to an int (0 outside the int range), then limited to the field.
int32_t bowl_radius_sqr(double r2) {
  // Out-of-range values and NaN map to 0 before the cast, where a float-to-int conversion out of
  // range would be undefined.
  if (!(r2 > -2147483649.0 && r2 < 2147483648.0)) return 0;
  // The cast truncates toward zero; the field takes 0 .. 268435455 (2^28 - 1), so negatives become
  // 0 and e.g. 3e8 becomes 268435455.
  return std::clamp(static_cast<int32_t>(r2), 0, 268435455);
}

// unit is the fixed-point scale: 2^18 for the 2x2 part, 2^31 for the bottom-row terms and 2^13 for
// the third column. For example, 1.0 at 2^18 gives 262144 after round_half_away.
int32_t homography_term(double v, double unit) { return rux::numeric::round_half_away(v * unit); }

}  // namespace

namespace rux {

// The stream-constant stage is listed first with nullptr as its second member; the per-frame stage
// is paired with always_changed().
const quz::vector<RuxKernel_gdc7::callPair, 2> RuxKernel_gdc7::mCallPairs{
    {&RuxKernel_gdc7::jeb_wug_compute_gdc7_stream_constant, nullptr},
    {&RuxKernel_gdc7::jeb_wug_compute_gdc7, always_changed()}};

// Returns -1 only when the run-kernel entry or its resolution info is missing; otherwise
// contract::gate decides from the inputs' presence and whether the kernel is enabled.
int32_t RuxKernel_gdc7::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  if (run_kernel == nullptr || run_kernel->resolution_info == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: run_kernels missing or no resolution info. run_kernels=%d.",
            run_kernel != nullptr ? 1 : 0);
    return -1;
  }
  const auto* view = input<jeb_view_t>(in);
  const auto* system_api = input<jeb_rux_system_api_gdc7_t>(in);
  // Requires the system API, a view with view_set nonzero and the general data; neither the lens
  // description nor the transformation is required here.
  const bool present =
      system_api != nullptr && view != nullptr && view->view_set != 0 && input<vuq_general_data_t>(in) != nullptr;
  // The pass-through settings go through an output object, as every register write of the kernel.
  auto pass_through = [this, run_kernel, system_api](Record* r) {
    jeb_rux_gdc7_output output;
    // The local output object writes into the record r given by gate.
    output.setOutputDataBuffer(r);
    set_passthrough_settings(run_kernel, system_api, &output);
  };
  return contract::gate(record, present, contract::enabled(run_kernel), pass_through, pass_through);
}

// Pass-through: coordinate mapping, interpolation and distortion are off, and the input size is
// passed on. The crop covers the whole output, 0 .. width - 1 by 0 .. height - 1.
void RuxKernel_gdc7::set_passthrough_settings(const jeb_isp_vmo_run_kernels* run_kernel,
                                              const jeb_rux_system_api_gdc7_t* system_api, OutputType* output) {
  jeb_rux_isp_gdc7_t* r = output->record();
  // Dereferenced without a test; check() returns -1 before this when the entry or its info is
  // missing.
  const jeb_isp_vmo_resolution_info& info = *run_kernel->resolution_info;
  put(output, &Output::local_hw_set_gdc_coord_enable, r->gdc_coord_enable, 0);
  put(output, &Output::local_hw_set_IRS_interpolation_enable, r->IRS_interpolation_enable, 0);
  put(output, &Output::local_hw_set_max_distortion, r->max_distortion, 0);
  put(output, &Output::local_hw_set_input_height, r->input_height, info.input_height);
  put(output, &Output::local_hw_set_input_width, r->input_width, info.input_width);
  put(output, &Output::local_hw_set_crop_left, r->crop_left, 0);
  put(output, &Output::local_hw_set_crop_top, r->crop_top, 0);
  // Crop bounds are inclusive, e.g. a 1920x1080 output gives crop_right 1919 and crop_bottom 1079.
  put(output, &Output::local_hw_set_crop_right, r->crop_right, minus_one(info.output_width));
  put(output, &Output::local_hw_set_crop_bottom, r->crop_bottom, minus_one(info.output_height));
  // Reporting follows the system API even in pass-through.
  set_max_distortion_reporting_enable(system_api, output);
}

void RuxKernel_gdc7::set_max_distortion_reporting_enable(const jeb_rux_system_api_gdc7_t* system_api,
                                                         OutputType* output) {
  // A null system API turns reporting off rather than failing.
  const int32_t enable = system_api != nullptr && system_api->max_distortion_reporting != 0 ? 1 : 0;
  put(output, &Output::local_hw_set_max_distortion_reporting_enable, output->record()->max_distortion_reporting_enable,
      enable);
}

// Runs once per stream. It picks where the resolutions come from, writes crop, sizes and switches,
// and substitutes a pinhole lens table when no wide field-of-view table is given. system_api, view
// and the resolution info are dereferenced without null checks.
void fill_gdc7_stream_constant(RuxKernel_gdc7* kernel, const jeb_isp_vmo_run_kernels* run_kernel,
                               const vuq_parsed_geometric_distortion2_t* distortion, const jeb_view_t* view,
                               const jeb_rux_system_api_gdc7_t* system_api, jeb_rux_gdc7_output* output) {
  jeb_rux_isp_gdc7_t* r = output->record();
  // A reference to resolution_[0], so the rewrite of kernel->resolution_[0] in the source-1 branch
  // is seen through it as well.
  jeb_view_resolution_t& res = kernel->resolution_[0];
  // Source 1 rebuilds the resolutions from the run-kernel entry with the SP coordinate conversion
  // off; any other value copies the view's resolution with the conversion on.
  if (system_api->resolution_source == 1) {
    put(output, &Output::local_hw_set_GDC_SP_coord_conv_enable, r->GDC_SP_coord_conv_enable, 0);
    gdc7::set_sp_resolution_parameters(run_kernel, view->resolution, kernel->resolution_);
  } else {
    put(output, &Output::local_hw_set_GDC_SP_coord_conv_enable, r->GDC_SP_coord_conv_enable, 1);
    res = view->resolution;
    // The copy drops the pipe output window: its offsets, size and scale factor are zeroed.
    res.pipe_output_width = res.pipe_output_height = res.pipe_output_x_offset = res.pipe_output_y_offset = 0;
    res.pipe_output_sf = 0.0f;
  }
  const jeb_isp_vmo_resolution_info& info = *run_kernel->resolution_info;
  put(output, &Output::local_hw_set_crop_left, r->crop_left, 0);
  put(output, &Output::local_hw_set_crop_top, r->crop_top, 0);
  // The crop spans the whole GDC output from whichever branch filled res, inclusive.
  put(output, &Output::local_hw_set_crop_right, r->crop_right, minus_one(res.gdc_out_width));
  put(output, &Output::local_hw_set_crop_bottom, r->crop_bottom, minus_one(res.gdc_out_height));
  put(output, &Output::local_hw_set_input_height, r->input_height, info.input_height);
  put(output, &Output::local_hw_set_input_width, r->input_width, info.input_width);
  put(output, &Output::local_hw_set_gdc_coord_enable, r->gdc_coord_enable, 1);
  put(output, &Output::local_hw_set_IRS_interpolation_enable, r->IRS_interpolation_enable, 1);
  kernel->set_max_distortion_reporting_enable(system_api, output);
  put(output, &Output::local_hw_set_max_distortion, r->max_distortion, 0);
  // With a wide field-of-view table present, the per-frame stage fills the lens table from it.
  // Nothing more is done here, and lut_substituted_ keeps whatever value it had.
  if (distortion != nullptr && distortion->wfov_ldc_lut != nullptr) return;

  // No lens description: a pinhole lens of 100 degrees field of view over the sensor diagonal.
  kernel->lut_substituted_ = 1;
  // Half field of 50 degrees: a 4000x3000 sensor has a 5000 diagonal, so m = 2500 / tan(50°) ≈
  // 2098.
  const float m = gdc7::get_focal_length(res.sensor_width, res.sensor_height, 50.0f);
  float heights[256];
  // Each height is m times the tangent, so the last entry, tan(50°) ≈ 1.1918, lands at half the
  // sensor diagonal.
  for (int i = 0; i < 256; ++i) heights[i] = m * kPinholeTan[i];
  // heights and pinhole are locals, so the description points at stack data that is valid only
  // until this function returns.
  const vuq_wfov_ldc_lut_t pinhole{m, 100.0f, 0, 256, heights};
  vuq_parsed_geometric_distortion2_t lens{};
  lens.gdc_mode = 2;
  lens.fov = 100.0f;
  lens.wfov_ldc_lut = &pinhole;
  kernel->focal_normalization_ = m;
  // The substitute table is written only here, once per stream, from resolution_ as set above.
  gdc7::fill_ldc_lut(&lens, kernel->resolution_, output);
}

int32_t RuxKernel_gdc7::jeb_wug_compute_gdc7_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                             const Inputs& in, OutputType* output) {
  fill_gdc7_stream_constant(this, run_kernel, input<vuq_parsed_geometric_distortion2_t>(in), input<jeb_view_t>(in),
                            input<jeb_rux_system_api_gdc7_t>(in), output);
  // Always 0; the fills report nothing through the return value.
  return 0;
}

// The run-kernel entry is unused. Resolutions come from resolution_, which only the
// stream-constant stage sets, so that stage must run first.
int32_t RuxKernel_gdc7::jeb_wug_compute_gdc7(const jeb_isp_vmo_run_kernels* /*entry*/, const Inputs& in,
                                             OutputType* output) {
  const auto* general = input<vuq_general_data_t>(in);
  const auto* distortion = input<vuq_parsed_geometric_distortion2_t>(in);
  const auto* transformation = input<jeb_dvs_image_transformation>(in);
  // The view record belongs to the caller: the view model writes its computed part.
  auto* view = const_cast<jeb_view_t*>(input<jeb_view_t>(in));
  // Set before jeb_view_set_vuq_params and jeb_view_run so the view model runs with the pinhole
  // focal length.
  if (lut_substituted_ != 0) view->ldc_normalization = focal_normalization_;
  gdc7::jeb_view_set_vuq_params(view, general, distortion);
  gdc7::jeb_view_run(view, &resolution_[0]);
  const jeb_view_params_t& v = view->params;
  gdc7::fill_projection(v.projection, output);
  float rotation[3][3];
  // Copied out of the view parameters into local arrays matching the fill functions' array
  // parameters.
  std::memcpy(rotation, v.rotation_matrix, sizeof rotation);
  gdc7::fill_rotation((v.flags & kViewRotationValid) != 0, rotation, v.translation3d, output);
  float post[2][2];
  std::memcpy(post, v.postaffine_matrix, sizeof post);
  gdc7::fill_postaffine((v.flags & kViewPostaffineValid) != 0, post, v.postaffine_translation, output);
  gdc7::fill_invalid_coordinate_mask(v.invalid_coord_mask, output);
  // Runs every frame on the sensor's own description, not on the pinhole substitute built in the
  // stream-constant stage.
  gdc7::fill_ldc_lut(distortion, resolution_, output);
  gdc7::fill_preaffine_homography_matrices(&v, transformation, output);
  // Written every frame; set_passthrough_settings does not write it.
  put(output, &Output::local_hw_set_gdc_modep, output->record()->gdc_modep, 1);
  return 0;
}

}  // namespace rux

namespace rux::gdc7 {

// Only element 0 of the three is written. It is cleared first and receives the view's sensor
// block, so every field not set below, the pipe output among them, stays zero.
void set_sp_resolution_parameters(const jeb_isp_vmo_run_kernels* run_kernel,
                                  const jeb_view_resolution_t& view_resolution,
                                  jeb_view_resolution_t (&kernel_resolution)[3]) {
  jeb_view_resolution_t& r = kernel_resolution[0];
  r = jeb_view_resolution_t{};
  r.sensor_width = view_resolution.sensor_width;
  r.sensor_height = view_resolution.sensor_height;
  r.sensor_x_offset = view_resolution.sensor_x_offset;
  r.sensor_y_offset = view_resolution.sensor_y_offset;
  r.sensor_sf = view_resolution.sensor_sf;
  // Without resolution info, only the sensor block is set and every GDC size and scale stays zero.
  if (run_kernel == nullptr || run_kernel->resolution_info == nullptr) return;
  const jeb_isp_vmo_resolution_info& info = *run_kernel->resolution_info;
  r.gdc_in_width = info.input_width;
  r.gdc_in_height = info.input_height;
  // Without a history the input is taken as uncropped.
  r.gdc_in_sf = 1.0f;
  if (const jeb_isp_vmo_resolution_info* history = run_kernel->resolution_history) {
    r.gdc_in_x_offset = history->input_crop.left;
    r.gdc_in_y_offset = history->input_crop.top;
    // Cropped history height over the current input height, e.g. 2160 with no vertical crop into a
    // 1080-high input gives 2.0.
    r.gdc_in_sf =
        ratio(int64_t{history->input_height} - history->input_crop.top - history->input_crop.bottom, info.input_height);
  }
  r.gdc_out_width = info.output_width;
  r.gdc_out_height = info.output_height;
  // The information's own cropped input height over its output height, e.g. 1080 minus 60 top and
  // 60 bottom into 960 gives 1.0.
  r.gdc_out_sf = ratio(int64_t{info.input_height} - info.input_crop.top - info.input_crop.bottom, info.output_height);
}

float get_focal_length(int width, int height, float half_fov_degrees) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // Degrees become radians in double, then are narrowed to float before tan.
  const float angle = static_cast<float>(static_cast<double>(half_fov_degrees) * kPi / 180.0);
  const float t = std::tan(angle);
  // A zero tangent, for instance at 0 degrees, or NaN returns 0 instead of dividing.
  if (!(t != 0.0f)) return 0.0f;
  // For example, 4000x3000 at 50 degrees gives 5000 * 0.5 / 1.1918 ≈ 2098.
  return std::sqrt(w * w + h * h) * 0.5f / t;
}

void fill_projection(const jeb_view_projection_t& projection, Output* output) {
  jeb_rux_isp_gdc7_t* r = output->record();
  int32_t sf1[2], sf2[2], type = 0, inv_f_pi = 0;
  ::fill_projection(&projection, sf1, sf2, type, inv_f_pi);
  put(output, &Output::local_hw_set_projection_type, r->projection_type, type);
  put_all(output, &Output::local_hw_set_array_projectionsf_1, r->projectionsf_1, sf1, 2);
  put_all(output, &Output::local_hw_set_array_projectionsf_2, r->projectionsf_2, sf2, 2);
  put(output, &Output::local_hw_set_projections_inv_f_pi, r->projections_inv_f_pi, inv_f_pi);
  // Only type 3 takes the bowl fields from the projection; every other type writes the fixed
  // values 214748 and 0.
  const bool bowl = projection.type == 3;
  put(output, &Output::local_hw_set_bowl_scale_2d, r->bowl_scale_2d,
      bowl ? bowl_scale_q31(projection.bowl_scale) : 214748);
  put(output, &Output::local_hw_set_bowl_radius_sqr_2d, r->bowl_radius_sqr_2d,
      bowl ? bowl_radius_sqr(projection.bowl_radius_sqr) : 0);
}

void fill_rotation(bool valid, const float m[3][3], const float* translation, Output* output) {
  jeb_rux_isp_gdc7_t* r = output->record();
  int32_t rotation[9];
  ::fill_rotation(valid, m, rotation);
  put_all(output, &Output::local_hw_set_array_rotationmatrix, r->rotationmatrix, rotation, 9);
  for (int i = 0; i < 3; ++i) {
    // Q8 limited to ±4194303 (2^22 - 1), e.g. 1.5 gives 384; a null translation writes 0 to all
    // three.
    const int32_t t = translation != nullptr ? gdc_fixed_d(static_cast<double>(translation[i]), 8, 4194303) : 0;
    put(output, &Output::local_hw_set_array_translation3d, r->translation3d, i, t);
  }
}

void fill_postaffine(bool valid, const float m[2][2], const double* translation, Output* output) {
  jeb_rux_isp_gdc7_t* r = output->record();
  int32_t scale[4], shift[2];
  ::fill_postaffine(valid, m, translation, scale, shift);
  put_all(output, &Output::local_hw_set_array_postaffine_matrix_scale, r->postaffine_matrix_scale, scale, 4);
  put_all(output, &Output::local_hw_set_array_postaffine_matrix_translation, r->postaffine_matrix_translation, shift,
          2);
}

void fill_invalid_coordinate_mask(const int* mask, Output* output) {
  // The 8-bit mask values scaled to 12 bits: value << 4, within 0 .. 4095.
  for (int i = 0; i < 3; ++i) {
    // For example, 200 gives 3200 and 255 gives 4080; 256 and above give 4095, and non-positive
    // values give 0.
    const int32_t value = mask[i] <= 0 ? 0 : (mask[i] >= 256 ? 4095 : mask[i] << 4);
    put(output, &Output::local_hw_set_array_invalid_coord_mask, output->record()->invalid_coord_mask, i, value);
  }
}

// Folds the pre-affine stage into the homographies. Each written matrix is the product A * H of
// the 3x3 pre-affine A and one transformation matrix H, or A alone without a transformation. Slots
// up to 16 past the count are zeroed.
void fill_preaffine_homography_matrices(const jeb_view_params_t* params,
                                        const jeb_dvs_image_transformation* transformation, Output* output) {
  jeb_rux_isp_gdc7_t* r = output->record();
  const float* pm = params->preaffine_matrix;
  const double* pt = params->preaffine_translation;
  // The pre-affine in augmented form: the 2x2 matrix row-major with the translation as the third
  // column and (0, 0, 1) below.
  const double a[3][3] = {{static_cast<double>(pm[0]), static_cast<double>(pm[1]), pt[0]},
                          {static_cast<double>(pm[2]), static_cast<double>(pm[3]), pt[1]},
                          {0.0, 0.0, 1.0}};
  // Without a transformation, one matrix, the pre-affine itself, is written.
  int count = 1;
  // Spreads one 3x3 matrix over three arrays with strides 4, 2 and 3: the 2x2 part in Q18, two
  // bottom-row terms in Q31 and the third column in Q13. H's raw bottom terms equal the product's,
  // since A's last row is (0, 0, 1).
  const auto write = [&](int i, const double p[3][3], double h20, double h21) {
    put(output, &Output::local_hw_set_array_homography_transformation_luma_0, r->homography_transformation_luma_0,
        4 * i, homography_term(p[0][0], 262144.0));
    put(output, &Output::local_hw_set_array_homography_transformation_luma_0, r->homography_transformation_luma_0,
        4 * i + 1, homography_term(p[0][1], 262144.0));
    put(output, &Output::local_hw_set_array_homography_transformation_luma_0, r->homography_transformation_luma_0,
        4 * i + 2, homography_term(p[1][0], 262144.0));
    put(output, &Output::local_hw_set_array_homography_transformation_luma_0, r->homography_transformation_luma_0,
        4 * i + 3, homography_term(p[1][1], 262144.0));
    put(output, &Output::local_hw_set_array_homography_transformation_luma_1, r->homography_transformation_luma_1,
        2 * i, homography_term(h20, 2147483648.0));
    put(output, &Output::local_hw_set_array_homography_transformation_luma_1, r->homography_transformation_luma_1,
        2 * i + 1, homography_term(h21, 2147483648.0));
    put(output, &Output::local_hw_set_array_homography_transformation_luma_2, r->homography_transformation_luma_2,
        3 * i, homography_term(p[0][2], 8192.0));
    put(output, &Output::local_hw_set_array_homography_transformation_luma_2, r->homography_transformation_luma_2,
        3 * i + 1, homography_term(p[1][2], 8192.0));
    put(output, &Output::local_hw_set_array_homography_transformation_luma_2, r->homography_transformation_luma_2,
        3 * i + 2, homography_term(p[2][2], 8192.0));
  };
  if (transformation != nullptr) {
    // The number of matrices is taken as unsigned: a negative number asks for all 16.
    const auto n = static_cast<uint32_t>(transformation->num_matrices);
    // For example, 3 gives 3, 0 gives 1 and 40 gives 16.
    count = n == 0 ? 1 : static_cast<int>(std::min<uint32_t>(n, kMaxHomographies));
    // All 16 offsets are copied, whatever the count.
    for (int i = 0; i < kMaxHomographies; ++i) {
      put(output, &Output::local_hw_set_array_homography_matrices_offset, r->homography_matrices_offset, i,
          transformation->matrices[i].start_offset);
    }
    for (int i = 0; i < count; ++i) {
      // Read row-major: hm[3 * row + col].
      const float* hm = transformation->matrices[i].matrix;
      double p[3][3];
      for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
          // p = A * H row by column; with A the identity and no translation, p equals H.
          p[row][col] = a[row][0] * static_cast<double>(hm[col]) + a[row][1] * static_cast<double>(hm[3 + col]) +
                        a[row][2] * static_cast<double>(hm[6 + col]);
        }
      }
      write(i, p, static_cast<double>(hm[6]), static_cast<double>(hm[7]));
    }
  } else {
    for (int i = 0; i < kMaxHomographies; ++i) {
      put(output, &Output::local_hw_set_array_homography_matrices_offset, r->homography_matrices_offset, i, 0);
    }
    // Bottom terms of 0 match A's last row.
    write(0, a, 0.0, 0.0);
  }
  put(output, &Output::local_hw_set_homography_matrices_count, r->homography_matrices_count, count);
  // Zeroes slots count .. 15 in all three arrays so no slot past the count keeps values from an
  // earlier write.
  for (int i = count; i < kMaxHomographies; ++i) {
    for (int k = 0; k < 4; ++k) {
      put(output, &Output::local_hw_set_array_homography_transformation_luma_0, r->homography_transformation_luma_0,
          4 * i + k, 0);
    }
    for (int k = 0; k < 2; ++k) {
      put(output, &Output::local_hw_set_array_homography_transformation_luma_1, r->homography_transformation_luma_1,
          2 * i + k, 0);
    }
    for (int k = 0; k < 3; ++k) {
      put(output, &Output::local_hw_set_array_homography_transformation_luma_2, r->homography_transformation_luma_2,
          3 * i + k, 0);
    }
  }
}

}  // namespace rux::gdc7

RUX_KERNEL_CLASS_COMPUTE(gdc7, rux::RuxKernel_gdc7, 5)
