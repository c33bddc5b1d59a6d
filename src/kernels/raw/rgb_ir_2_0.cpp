// RGB-IR to Bayer conversion, version 2.0 (rgb_ir_2_0): the CFA family of the sensor's colour order
// with its interpolation weights, the sensor, image and IR image sizes and binning, and per colour
// the IR contamination model with its correction curve.
#include <algorithm>

#include "kernel_class/kernel_class_compute.h"
#include "kernel_class/rux_kernel_class.h"
#include "kernels/raw/rgb_ir_common.h"
#include "platform/jeb_log.h"
#include "rux/quz_vector.h"
#include "rux/records/algo/rgb_ir.h"
#include "rux/records/isp/rgb_ir.h"

namespace rux {

// Output object of the kernel: record() hands both compute passes the jeb_rux_isp_rgb_ir_2_0_t
// they fill, and mOutputFlag marks that a pass wrote it.
class RUX_EXPORT jeb_rux_rgb_ir_2_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_rgb_ir_2_0_t)
};

// Kernel class for RGB-IR 2.0. check decides whether the passes run at all. The stream-constant
// pass writes sizes, binning, CFA layout and the default record. The per-frame pass then
// overwrites only the per-colour models, correction curves and scaled sigmas.
class RuxKernel_rgb_ir_2_0
    : public RuxKernelClass<RuxKernel_rgb_ir_2_0, jeb_rux_rgb_ir_2_0_output, decltype(jeb_rux_compute_rgb_ir_2_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_rgb_ir_2_0)
 public:
  // Two call pairs. The first is the stream-constant pass, with no change test. The second is the
  // per-frame pass, tested by always_changed(), so it is run on every frame.
  static const quz::vector<callPair, 2> mCallPairs;

  // 1 (after the message) with bypass set without the tuning or the entry; 1 with bypass set when
  // disabled; -1 (after the message) for an input or output size that is not positive (sizes count
  // as zero without a resolution history); else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  // This kernel's own no-output message, with the tuning and entry addresses.
  static void log_no_output(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in);
  // Writes every field that depends only on the stream: resolution history, binning, colour-order
  // family and the default record. It dereferences the resolution history, which is present
  // whenever check returned 0.
  int32_t jeb_wug_compute_rgb_ir_2_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                     OutputType* output);
  // Writes the per-frame IR contamination models and replaces the correction curves of colours
  // whose model base is not 271.
  int32_t jeb_wug_compute_rgb_ir_2_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

namespace {

using Record = jeb_rux_isp_rgb_ir_2_0_t;

// Correction curves by model base: row r stands for base 105 + 5 r.
// clang-format off
constexpr int16_t kCurveX[60][12] = {
    {0, 230, 435, 870, 1126, 1382, 1638, 1894, 2406, 2918, 3507, 4096},
    {0, 225, 426, 850, 1100, 1352, 1603, 1854, 2355, 2860, 3443, 4096},
    {0, 219, 416, 830, 1075, 1322, 1568, 1815, 2304, 2802, 3378, 4096},
    {0, 214, 407, 810, 1049, 1291, 1533, 1775, 2252, 2743, 3314, 4096},
    {0, 208, 398, 789, 1024, 1261, 1498, 1736, 2201, 2685, 3249, 4096},
    {0, 203, 388, 769, 998, 1231, 1463, 1696, 2150, 2627, 3185, 4096},
    {0, 197, 379, 749, 973, 1201, 1429, 1657, 2099, 2569, 3121, 4096},
    {0, 192, 370, 729, 947, 1170, 1394, 1617, 2048, 2511, 3056, 4096},
    {0, 187, 361, 709, 921, 1140, 1359, 1578, 1997, 2453, 2992, 4096},
    {0, 181, 351, 689, 896, 1110, 1324, 1538, 1945, 2394, 2927, 4096},
    {0, 176, 342, 668, 870, 1080, 1289, 1499, 1894, 2336, 2863, 4096},
    {0, 170, 333, 648, 845, 1049, 1254, 1459, 1843, 2278, 2799, 4096},
    {0, 165, 323, 628, 819, 1019, 1219, 1419, 1792, 2220, 2734, 4096},
    {0, 159, 314, 608, 794, 989, 1184, 1380, 1741, 2162, 2670, 4096},
    {0, 154, 305, 588, 768, 959, 1149, 1340, 1689, 2103, 2605, 4096},
    {0, 149, 295, 568, 742, 928, 1114, 1301, 1638, 2045, 2541, 4096},
    {0, 143, 286, 548, 717, 898, 1079, 1261, 1587, 1987, 2477, 4096},
    {0, 138, 277, 527, 691, 868, 1045, 1222, 1536, 1929, 2412, 4096},
    {0, 132, 268, 507, 666, 838, 1010, 1182, 1485, 1871, 2348, 4096},
    {0, 127, 258, 487, 640, 807, 975, 1143, 1434, 1813, 2284, 4096},
    {0, 122, 249, 467, 614, 777, 940, 1103, 1382, 1754, 2219, 4096},
    {0, 116, 240, 447, 589, 747, 905, 1064, 1331, 1696, 2155, 4096},
    {0, 111, 230, 427, 563, 717, 870, 1024, 1280, 1638, 2090, 4096},
    {0, 105, 221, 407, 538, 686, 835, 984, 1229, 1580, 2026, 4096},
    {0, 100, 212, 386, 512, 656, 800, 945, 1178, 1522, 1962, 4096},
    {0, 94, 202, 366, 487, 626, 765, 905, 1126, 1463, 1897, 4096},
    {0, 89, 193, 346, 461, 596, 730, 866, 1075, 1405, 1833, 4096},
    {0, 84, 184, 326, 435, 565, 695, 826, 1024, 1347, 1768, 4096},
    {0, 78, 175, 306, 410, 535, 661, 787, 973, 1289, 1704, 4096},
    {0, 73, 165, 286, 384, 505, 626, 747, 922, 1231, 1640, 4096},
    {0, 67, 156, 265, 359, 475, 591, 708, 871, 1173, 1575, 4096},
    {0, 62, 147, 245, 333, 444, 556, 668, 819, 1114, 1511, 4096},
    {0, 56, 137, 225, 308, 414, 521, 629, 768, 1056, 1446, 4096},
    {0, 51, 128, 205, 282, 384, 486, 589, 717, 998, 1382, 4096},
    {0, 51, 127, 204, 280, 381, 481, 584, 711, 989, 1371, 4096},
    {0, 51, 126, 203, 278, 378, 476, 579, 705, 980, 1360, 4096},
    {0, 51, 125, 202, 276, 375, 471, 574, 699, 971, 1350, 4096},
    {0, 51, 124, 201, 274, 372, 466, 569, 693, 963, 1339, 4096},
    {0, 51, 123, 200, 272, 369, 461, 564, 687, 954, 1328, 4096},
    {0, 51, 122, 199, 270, 366, 456, 559, 681, 945, 1317, 4096},
    {0, 51, 121, 198, 268, 363, 452, 555, 676, 936, 1306, 4096},
    {0, 51, 120, 197, 266, 360, 447, 550, 670, 927, 1296, 4096},
    {0, 51, 119, 196, 264, 357, 442, 545, 664, 918, 1285, 4096},
    {0, 51, 118, 195, 262, 354, 437, 540, 658, 910, 1274, 4096},
    {0, 51, 117, 194, 260, 351, 432, 535, 652, 901, 1263, 4096},
    {0, 51, 116, 193, 258, 348, 427, 530, 646, 892, 1252, 4096},
    {0, 51, 115, 192, 256, 346, 422, 525, 640, 883, 1242, 4096},
    {0, 51, 114, 191, 254, 343, 417, 520, 634, 874, 1231, 4096},
    {0, 51, 113, 190, 252, 340, 412, 515, 628, 865, 1220, 4096},
    {0, 51, 112, 189, 250, 337, 407, 510, 622, 856, 1209, 4096},
    {0, 51, 111, 188, 248, 334, 402, 505, 616, 848, 1198, 4096},
    {0, 51, 110, 187, 246, 331, 397, 500, 610, 839, 1187, 4096},
    {0, 51, 109, 186, 244, 328, 392, 495, 604, 830, 1177, 4096},
    {0, 51, 108, 185, 242, 325, 388, 491, 599, 821, 1166, 4096},
    {0, 51, 107, 184, 240, 322, 383, 486, 593, 812, 1155, 4096},
    {0, 51, 106, 183, 238, 319, 378, 481, 587, 803, 1144, 4096},
    {0, 51, 105, 182, 236, 316, 373, 476, 581, 795, 1133, 4096},
    {0, 51, 104, 181, 234, 313, 368, 471, 575, 786, 1123, 4096},
    {0, 51, 103, 180, 232, 310, 363, 466, 569, 777, 1112, 4096},
    {0, 51, 102, 179, 230, 307, 358, 461, 563, 768, 1101, 4096},
};
// Slope-like rows of the correction curves, indexed by the same curve_row as kCurveX. Each row has
// 11 values, one fewer than the 12 x knots of a kCurveX row.
constexpr int16_t kCurveA[60][11] = {
    {-49, -47, -44, -41, -39, -37, -36, -33, -30, -27, -24},
    {-76, -67, -59, -52, -46, -42, -39, -34, -30, -27, -23},
    {-102, -88, -74, -63, -54, -46, -41, -36, -30, -26, -23},
    {-129, -108, -89, -73, -61, -51, -44, -37, -31, -26, -22},
    {-155, -128, -103, -84, -69, -56, -47, -39, -31, -25, -21},
    {-182, -149, -118, -95, -76, -60, -50, -40, -31, -25, -20},
    {-208, -169, -133, -106, -83, -65, -52, -42, -31, -24, -20},
    {-235, -190, -148, -116, -91, -69, -55, -43, -32, -24, -19},
    {-262, -210, -163, -127, -98, -74, -58, -45, -32, -23, -18},
    {-288, -230, -178, -138, -106, -79, -61, -46, -32, -23, -17},
    {-315, -251, -192, -149, -113, -83, -63, -48, -32, -22, -17},
    {-341, -271, -207, -159, -120, -88, -66, -49, -33, -22, -16},
    {-368, -291, -222, -170, -128, -93, -69, -51, -33, -21, -15},
    {-394, -312, -237, -181, -135, -97, -71, -52, -33, -21, -15},
    {-421, -332, -252, -192, -143, -102, -74, -54, -33, -20, -14},
    {-448, -352, -267, -202, -150, -107, -77, -55, -34, -20, -13},
    {-474, -373, -282, -213, -157, -111, -80, -57, -34, -19, -12},
    {-501, -393, -296, -224, -165, -116, -82, -58, -34, -19, -12},
    {-527, -414, -311, -235, -172, -120, -85, -60, -34, -18, -11},
    {-554, -434, -326, -245, -179, -125, -88, -61, -35, -18, -10},
    {-581, -454, -341, -256, -187, -130, -91, -63, -35, -17, -9},
    {-607, -475, -356, -267, -194, -134, -93, -64, -35, -17, -9},
    {-634, -495, -371, -278, -202, -139, -96, -66, -35, -16, -8},
    {-660, -515, -386, -288, -209, -144, -99, -67, -36, -16, -7},
    {-687, -536, -400, -299, -216, -148, -101, -69, -36, -15, -7},
    {-713, -556, -415, -310, -224, -153, -104, -70, -36, -15, -6},
    {-740, -576, -430, -321, -231, -158, -107, -72, -36, -14, -5},
    {-767, -597, -445, -331, -239, -162, -110, -73, -37, -14, -4},
    {-793, -617, -460, -342, -246, -167, -112, -75, -37, -13, -4},
    {-820, -638, -475, -353, -253, -171, -115, -76, -37, -13, -3},
    {-846, -658, -489, -364, -261, -176, -118, -78, -37, -12, -2},
    {-873, -678, -504, -374, -268, -181, -121, -79, -38, -12, -1},
    {-899, -699, -519, -385, -276, -185, -123, -81, -38, -11, -1},
    {-926, -719, -534, -396, -283, -190, -126, -82, -38, -11, 0},
    {-938, -728, -539, -399, -285, -192, -127, -82, -38, -11, 0},
    {-951, -736, -544, -402, -287, -194, -128, -83, -38, -11, 0},
    {-963, -745, -549, -405, -289, -195, -129, -83, -38, -11, 0},
    {-975, -753, -554, -408, -291, -197, -131, -83, -38, -11, 0},
    {-987, -762, -559, -411, -293, -199, -132, -84, -39, -11, 0},
    {-1000, -771, -564, -414, -295, -201, -133, -84, -39, -11, 0},
    {-1012, -779, -569, -416, -296, -202, -134, -84, -39, -11, 0},
    {-1024, -788, -574, -419, -298, -204, -135, -84, -39, -11, 0},
    {-1036, -797, -579, -422, -300, -206, -136, -85, -39, -11, 0},
    {-1049, -805, -584, -425, -302, -208, -138, -85, -39, -11, 0},
    {-1061, -814, -589, -428, -304, -209, -139, -85, -39, -11, 0},
    {-1073, -822, -594, -431, -306, -211, -140, -86, -39, -11, 0},
    {-1086, -831, -600, -434, -308, -213, -141, -86, -40, -11, 0},
    {-1098, -840, -605, -437, -310, -215, -142, -86, -40, -10, 0},
    {-1110, -848, -610, -440, -312, -217, -143, -87, -40, -10, 0},
    {-1122, -857, -615, -443, -314, -218, -144, -87, -40, -10, 0},
    {-1135, -865, -620, -446, -316, -220, -146, -87, -40, -10, 0},
    {-1147, -874, -625, -449, -318, -222, -147, -88, -40, -10, 0},
    {-1159, -883, -630, -452, -320, -224, -148, -88, -40, -10, 0},
    {-1171, -891, -635, -454, -321, -225, -149, -88, -40, -10, 0},
    {-1184, -900, -640, -457, -323, -227, -150, -88, -40, -10, 0},
    {-1196, -909, -645, -460, -325, -229, -151, -89, -41, -10, 0},
    {-1208, -917, -650, -463, -327, -231, -153, -89, -41, -10, 0},
    {-1220, -926, -655, -466, -329, -232, -154, -89, -41, -10, 0},
    {-1233, -934, -660, -469, -331, -234, -155, -90, -41, -10, 0},
    {-1245, -943, -665, -472, -333, -236, -156, -90, -41, -10, 0},
};
// Second set of 11 values per row, again indexed by curve_row and copied alongside kCurveX and
// kCurveA for the same colour.
constexpr int16_t kCurveB[60][11] = {
    {256, 245, 236, 217, 207, 197, 187, 178, 162, 147, 131},
    {256, 244, 234, 214, 203, 193, 183, 173, 158, 143, 127},
    {256, 243, 231, 211, 200, 189, 178, 169, 153, 138, 123},
    {256, 242, 229, 208, 196, 184, 174, 164, 149, 134, 119},
    {256, 241, 226, 205, 192, 180, 169, 160, 144, 130, 115},
    {256, 240, 224, 202, 189, 176, 165, 155, 140, 125, 111},
    {256, 239, 221, 199, 185, 172, 160, 150, 135, 121, 107},
    {256, 238, 219, 196, 181, 168, 156, 146, 131, 117, 103},
    {256, 237, 217, 193, 178, 163, 151, 141, 127, 113, 99},
    {256, 235, 214, 189, 174, 159, 147, 137, 122, 108, 96},
    {256, 234, 212, 186, 170, 155, 142, 132, 118, 104, 92},
    {256, 233, 209, 183, 167, 151, 138, 127, 113, 100, 88},
    {256, 232, 207, 180, 163, 146, 133, 123, 109, 95, 84},
    {256, 231, 204, 177, 159, 142, 129, 118, 104, 91, 80},
    {256, 230, 202, 174, 156, 138, 124, 114, 100, 87, 76},
    {256, 229, 200, 171, 152, 134, 120, 109, 96, 82, 72},
    {256, 228, 197, 168, 148, 130, 115, 104, 91, 78, 68},
    {256, 227, 195, 165, 145, 125, 111, 100, 87, 74, 64},
    {256, 226, 192, 162, 141, 121, 106, 95, 82, 70, 60},
    {256, 225, 190, 159, 137, 117, 102, 90, 78, 65, 56},
    {256, 224, 188, 156, 134, 113, 97, 86, 74, 61, 52},
    {256, 223, 185, 153, 130, 109, 93, 81, 69, 57, 48},
    {256, 222, 183, 150, 126, 104, 88, 77, 65, 52, 44},
    {256, 221, 180, 147, 123, 100, 84, 72, 60, 48, 40},
    {256, 220, 178, 144, 119, 96, 79, 67, 56, 44, 36},
    {256, 218, 175, 140, 115, 92, 75, 63, 51, 39, 33},
    {256, 217, 173, 137, 112, 87, 70, 58, 47, 35, 29},
    {256, 216, 171, 134, 108, 83, 66, 54, 43, 31, 25},
    {256, 215, 168, 131, 104, 79, 61, 49, 38, 27, 21},
    {256, 214, 166, 128, 101, 75, 57, 44, 34, 22, 17},
    {256, 213, 163, 125, 97, 71, 52, 40, 29, 18, 13},
    {256, 212, 161, 122, 93, 66, 48, 35, 25, 14, 9},
    {256, 211, 158, 119, 90, 62, 43, 31, 20, 9, 5},
    {256, 210, 156, 116, 86, 58, 39, 26, 16, 5, 1},
    {256, 209, 156, 115, 86, 58, 39, 26, 16, 5, 1},
    {256, 209, 155, 115, 85, 57, 39, 26, 16, 5, 1},
    {256, 208, 155, 114, 85, 57, 39, 25, 16, 5, 1},
    {256, 208, 155, 113, 84, 57, 39, 25, 15, 5, 1},
    {256, 207, 154, 112, 84, 56, 39, 25, 15, 5, 1},
    {256, 206, 154, 112, 83, 56, 39, 25, 15, 5, 1},
    {256, 206, 154, 111, 83, 56, 38, 25, 15, 5, 1},
    {256, 205, 153, 110, 82, 55, 38, 24, 15, 5, 1},
    {256, 204, 153, 109, 82, 55, 38, 24, 15, 5, 1},
    {256, 204, 153, 109, 81, 55, 38, 24, 14, 5, 1},
    {256, 203, 152, 108, 81, 54, 38, 24, 14, 5, 1},
    {256, 203, 152, 107, 80, 54, 38, 24, 14, 5, 1},
    {256, 202, 152, 107, 80, 54, 38, 24, 14, 5, 1},
    {256, 201, 151, 106, 80, 53, 38, 23, 14, 4, 1},
    {256, 201, 151, 105, 79, 53, 38, 23, 14, 4, 1},
    {256, 200, 150, 104, 79, 52, 38, 23, 14, 4, 1},
    {256, 200, 150, 104, 78, 52, 38, 23, 13, 4, 1},
    {256, 199, 150, 103, 78, 52, 38, 23, 13, 4, 1},
    {256, 198, 149, 102, 77, 51, 38, 22, 13, 4, 1},
    {256, 198, 149, 101, 77, 51, 37, 22, 13, 4, 1},
    {256, 197, 149, 101, 76, 51, 37, 22, 13, 4, 1},
    {256, 196, 148, 100, 76, 50, 37, 22, 13, 4, 1},
    {256, 196, 148, 99, 75, 50, 37, 22, 12, 4, 1},
    {256, 195, 148, 98, 75, 50, 37, 21, 12, 4, 1},
    {256, 195, 147, 98, 74, 49, 37, 21, 12, 4, 1},
    {256, 194, 147, 97, 74, 49, 37, 21, 12, 4, 1},
};
// clang-format on

int curve_row(int32_t base) {
  // Bases below the table's first entry take row 0. Example: base 90 gives row 0.
  if (base < 105) return 0;
  // Integer division floors onto the 5-step grid. Example: base 271 gives 166 / 5 = 33, and base
  // 107 gives 2 / 5 = 0, the same row as 105. Base 400 gives row 59.
  if (base <= 400) return (base - 105) / 5;
  // Anything above 400 is held at the last row, 59, so every base maps inside the 60-row tables.
  return 59;
}

// Copies a 16-bit table row into the record's 32-bit field of the same length, widening each
// value. N is deduced from both arrays, so a length mismatch fails to compile.
template <std::size_t N>
void copy_row(const int16_t (&row)[N], int32_t (&to)[N]) {
  std::copy(row, row + N, to);
}

// Same copy for a row that is already 32-bit.
template <std::size_t N>
void copy_row(const int32_t (&row)[N], int32_t (&to)[N]) {
  std::copy(row, row + N, to);
}

}  // namespace

// Call pairs as declared: the stream-constant pass has no change test, and the per-frame pass uses
// always_changed().
const quz::vector<RuxKernel_rgb_ir_2_0::callPair, 2> RuxKernel_rgb_ir_2_0::mCallPairs = {
    {&RuxKernel_rgb_ir_2_0::jeb_wug_compute_rgb_ir_2_0_stream_constant, nullptr},
    {&RuxKernel_rgb_ir_2_0::jeb_wug_compute_rgb_ir_2_0, always_changed()},
};

// The message prints the tuning address and the entry address. Its middle output slot is always
// passed as a null pointer.
void RuxKernel_rgb_ir_2_0::log_no_output(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in) {
  jeb_log(0, "JEBRUX: ERROR: rgb_ir_2_0: not valid intput/output/run_kernels pointer. %p/%p/%p",
          static_cast<const void*>(input<jeb_rux_algo_rgb_ir_2_0_t>(in)), static_cast<const void*>(nullptr),
          static_cast<const void*>(run_kernel));
}

// Returns 1 when the tuning or entry is missing or the kernel is disabled, -1 when an image size
// is not positive, and 0 otherwise. Only a 0 result leaves the compute passes able to dereference
// the entry and its history.
int32_t RuxKernel_rgb_ir_2_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto* tuning = input<jeb_rux_algo_rgb_ir_2_0_t>(in);
  // One lambda serves both the missing and the disabled case, so either way the only field written
  // is Bypass = 1.
  const auto bypass = [](Record* off) { off->Bypass = 1; };
  // Only the tuning and the entry are required. The general data (the second input) is not tested
  // here.
  const bool present = tuning != nullptr && run_kernel != nullptr;
  // The message is logged only for missing inputs. A disabled kernel reaches the gate silently.
  if (!present) {
    jeb_log(0,
            "JEBRUX: ERROR: rgb_ir_2_0: mandatory inputs are missing, set to bypass: rgb_ir_2_0: %p, run_kernels: %p",
            static_cast<const void*>(tuning), static_cast<const void*>(run_kernel));
  }
  // Any nonzero gate result becomes 1, so a missing input and a disabled kernel both return 1 and
  // stop before run_kernel is dereferenced below.
  if (contract::gate(record, present, contract::enabled(run_kernel), bypass, bypass) != 0) return 1;
  // Without a resolution history the sizes count as zero.
  const jeb_isp_vmo_resolution_info none{};
  const jeb_isp_vmo_resolution_info& history =
      run_kernel->resolution_history != nullptr ? *run_kernel->resolution_history : none;
  // Input size is tested before output size. A missing history therefore logs only the input
  // message, with both values 0.
  if (history.input_height <= 0 || history.input_width <= 0) {
    jeb_log(0,
            "JEBRUX: ERROR: rgb_ir_2_0: non positive input image resolution history values. input_height: %d, "
            "input_width: %d",
            history.input_height, history.input_width);
    // -1 separates a bad resolution from the 1 of a bypassed kernel.
    return -1;
  }
  // Reached only with a positive input size. Example: an input of 1080 x 1920 with an output
  // height of 0 logs the output message and returns -1.
  if (history.output_height <= 0 || history.output_width <= 0) {
    jeb_log(0,
            "JEBRUX: ERROR: rgb_ir_2_0: non positive output image resolution history values. output_height: %d, "
            "output_width: %d",
            history.output_height, history.output_width);
    return -1;
  }
  return 0;
}

int32_t RuxKernel_rgb_ir_2_0::jeb_wug_compute_rgb_ir_2_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                         const Inputs& in, OutputType* output) {
  // Tuning and general data, in the order of the kernel's inputs.
  const auto [tuning, general] = in;
  Record* record = output->record();
  // Every field starts from its default: a colour without a model keeps the default model.
  set_default_values(record);
  // Safe to dereference because check returned -1 whenever this pointer was null (all sizes zero).
  const jeb_isp_vmo_resolution_info& history = *run_kernel->resolution_history;
  // The tuning's own bypass flag goes straight into the record.
  record->Bypass = tuning->bypass;
  // Index 0 of each dimension pair holds the height and index 1 the width, here and in the fields
  // below.
  record->SensorDim[0] = history.input_height;
  record->SensorDim[1] = history.input_width;
  record->ImageDim[0] = history.output_height;
  record->ImageDim[1] = history.output_width;
  // The IR grid is offset by the input crop's top and left.
  record->IRspatialOffset[0] = history.input_crop.top;
  record->IRspatialOffset[1] = history.input_crop.left;
  // Binning per axis is derived from the input size against the output size, height first, then
  // width.
  record->IRbinningFactor[0] = rgb_ir::binning_factor(history.input_height, history.output_height);
  record->IRbinningFactor[1] = rgb_ir::binning_factor(history.input_width, history.output_width);

  // The family chosen from the general data drives the CFA and neighbour layout, the 5x5 luma
  // weights, the IR image size, the IR type and the reference location.
  const rgb_ir::Family family = rgb_ir::family_of(general);
  rgb_ir::write_cfa_and_neighbours(record, family);
  rgb_ir::write_luma_5x5(record, family);
  // The IR image is a quarter of the output per axis for the default family and half for the
  // others. Example: an output height of 1080 gives 270 for the default family and 540 otherwise.
  const int shift = family == rgb_ir::Family::kDefault ? 2 : 1;
  record->IRimageDim[0] = history.output_height >> shift;
  record->IRimageDim[1] = history.output_width >> shift;
  // -1 marks the default family, and every other family uses type 2.
  record->IRtype = family == rgb_ir::Family::kDefault ? -1 : 2;
  // The reference location is -1 for the default family, 1 for the 4x4 family and 0 for the
  // remaining families.
  record->IRrefloc = family == rgb_ir::Family::kDefault ? -1 : (family == rgb_ir::Family::k4x4 ? 1 : 0);
  record->IRcormode = 1;
  record->BayerRestLuma = 1;
  record->BayerRestWeights = 1;
  // The base-271 curve is the record's default for all three colours.
  record->IRscaledSensorDim[0] = std::clamp(rgb_ir::scaled_dimension(history.input_height), 1, 65536);
  record->IRscaledSensorDim[1] = std::clamp(rgb_ir::scaled_dimension(history.input_width), 1, 65536);
  // Marks the record as written by this pass.
  output->mOutputFlag = true;
  return 0;
}

// Runs every frame and writes only the model and curve fields. Everything else stays as the
// stream-constant pass left it.
int32_t RuxKernel_rgb_ir_2_0::jeb_wug_compute_rgb_ir_2_0(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                         const Inputs& in, OutputType* output) {
  const auto [tuning, general] = in;
  Record* record = output->record();
  // One model index per colour in R, G, B order. A negative entry means that colour has no model,
  // as the loop below treats it.
  int model[3];
  // Models are found from the sensor's colour map and the tuning's grid indices.
  rgb_ir::find_models(rgb_ir::colour_map(general), tuning->IRmodelGridIndices, model);
  rgb_ir::write_models(record, *tuning, model, true);
  // Pointers to the record's per-colour curve arrays, so the loop can address R, G and B by index
  // c.
  int32_t(*const cu_x[3])[12] = {&record->IRmodelCUxR, &record->IRmodelCUxG, &record->IRmodelCUxB};
  int32_t(*const cu_a[3])[11] = {&record->IRmodelCUaR, &record->IRmodelCUaG, &record->IRmodelCUaB};
  int32_t(*const cu_b[3])[11] = {&record->IRmodelCUbR, &record->IRmodelCUbG, &record->IRmodelCUbB};
  // A colour is skipped when it has no model, or when its model's base is 271, whose curve the
  // record already holds as its default. Only other bases overwrite the three curve fields.
  for (int c = 0; c < 3; ++c) {
    if (model[c] < 0 || tuning->IRmodelBase[model[c]] == 271) continue;
    // Example: base 300 gives (300 - 105) / 5 = 39, so row 39 of each table is copied.
    const int row = curve_row(tuning->IRmodelBase[model[c]]);
    // All three tables are read at the same row, so a colour's x knots and both value sets always
    // come from one base.
    copy_row(kCurveX[row], *cu_x[c]);
    copy_row(kCurveA[row], *cu_a[c]);
    copy_row(kCurveB[row], *cu_b[c]);
  }
  // Scaled sigmas are written after the models, which this pass has just set.
  rgb_ir::write_scaled_sigmas(record);
  // The per-frame pass always reports output, including when every colour was skipped.
  output->mOutputFlag = true;
  return 0;
}

}  // namespace rux

// Registers the class as the rgb_ir_2_0 compute kernel through the framework's compute macro.
RUX_KERNEL_CLASS_COMPUTE(rgb_ir_2_0, rux::RuxKernel_rgb_ir_2_0, 2)
