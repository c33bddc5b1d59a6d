// The 88 kernel classes as a caller sees them through the public headers and the shared library:
// each class in its namespace, its call-pair table of the right kind and size, its exported
// constructor, destructor and stage drivers. The rows are the kernel-class table: class, its
// first kernel identifier, table kind (std::vector, quz::vector of N, or none), number of stages,
// and whether its stage drivers are stubs (false and -1 whatever they are given).
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "rux/kernels/color_kernel_classes.h"
#include "rux/kernels/geometry_kernel_classes.h"
#include "rux/kernels/io_kernel_classes.h"
#include "rux/kernels/nr_kernel_classes.h"
#include "rux/kernels/raw_kernel_classes.h"
#include "rux/kernels/stats_kernel_classes.h"
#include "rux/quz_vector.h"
#include "rux/rux_structure.h"

namespace {

// kQuz means a quz::vector of nonzero capacity; kNone covers a class with no mCallPairs member as
// well as any other container type.
enum Table { kVector, kQuz, kNone };
// Only kStub rows make the extra stage-0 call with the class's own identifier; kGenerated rows
// leave that answer at -1.
enum Driver { kGenerated, kStub };

// Any type that is not a quz::vector has capacity 0, so a quz::vector of capacity 0 would also
// read as kNone.
template <typename T>
struct quz_capacity : std::integral_constant<std::size_t, 0> {};
// This partial specialization takes N straight from the template arguments, e.g. 2 for
// quz::vector<callPair, 2>.
template <typename T, std::size_t N>
struct quz_capacity<quz::vector<T, N>> : std::integral_constant<std::size_t, N> {};

// The kind and capacity of a class's mCallPairs, read from its declared type.
template <typename K, typename = void>
struct table_of {
  // The primary template is chosen when K::mCallPairs does not name a member, as for
  // decompand_1_0, whose row expects kNone and capacity 0.
  static constexpr Table kind = kNone;
  static constexpr std::size_t capacity = 0;
};
// void_t makes this specialization viable only when decltype(K::mCallPairs) is well-formed.
template <typename K>
struct table_of<K, std::void_t<decltype(K::mCallPairs)>> {
  using T = std::remove_const_t<decltype(K::mCallPairs)>;
  static constexpr Table kind = std::is_same_v<T, std::vector<typename K::callPair>> ? kVector
                                : quz_capacity<T>::value != 0                        ? kQuz
                                                                                     : kNone;
  static constexpr std::size_t capacity = quz_capacity<T>::value;
};

// What the library answers for a class: its stage count, and the stage drivers for an entry of
// its own identifier at stage 0 and past the last stage, and for an entry of a foreign kernel.
struct Answers {
  std::size_t stages;
  bool changed_at_0;
  int32_t compute_past_last;
  int32_t compute_foreign;
  int32_t compute_own_at_0_if_stub;
};

// The library keeps the kernel classes' type information to itself, which UBSan's vptr check of a
// caller would need to see.
template <typename K>
__attribute__((no_sanitize("vptr"))) Answers drive(int32_t identifier, Driver driver) {
  // Each instantiation of drive has its own static buffer of 2^18 words (2 MiB), zeroed at first
  // use and kept off the stack; the output object writes into it as its record.
  static std::vector<uint64_t> record(1 << 18);
  auto structure = std::make_unique<jeb_rux_structure>();
  // Only default initialisation is applied, so every answer below comes from a structure no blob
  // has been parsed into.
  init_rux_structs(structure.get());
  K kernel;
  typename K::OutputType output;
  output.setOutputDataBuffer(record.data());
  jeb_isp_vmo_run_kernels own{};
  own.kernel_uuid = identifier;
  own.enable = 1;
  // The foreign entry is a copy of the own one with only its identifier changed to 1, which no row
  // uses as a first identifier, so a different answer can come only from the identifier.
  jeb_isp_vmo_run_kernels foreign = own;
  foreign.kernel_uuid = 1;
  Answers answers{};
  // The stage count is read first because the past-the-last index is computed from it.
  answers.stages = kernel.getNumCompute();
  answers.changed_at_0 = kernel.wugIsChanged(&own, structure.get(), 0);
  // An index equal to the stage count is one past the last stage, e.g. 2 for a two-stage class.
  answers.compute_past_last =
      kernel.wugCompute(&own, structure.get(), static_cast<unsigned int>(answers.stages), &output);
  answers.compute_foreign = kernel.wugCompute(&foreign, structure.get(), 0, &output);
  // Generated classes are not computed at stage 0 here, so their field is left at -1 and the final
  // check holds for them without a call.
  answers.compute_own_at_0_if_stub = driver == kStub ? kernel.wugCompute(&own, structure.get(), 0, &output) : -1;
  return answers;
}

// kind and capacity are computed from the class at compile time, while the expected values come
// from the row; answers is a function pointer, so a kernel is built only when the loop calls it
// under its trace.
struct Row {
  const char* name;
  Table kind;
  std::size_t capacity;
  Table expected_kind;
  std::size_t expected_capacity;
  std::size_t expected_stages;
  Answers (*answers)();
};

// #Class turns the class into the trace name; the spacing inside table_of < Class> is formatting
// only, and the captureless lambda converts to the Row's function pointer.
#define ROW(Class, identifier, expected_kind, expected_capacity, expected_stages, driver)                              \
  Row {                                                                                                                \
#Class, table_of < Class> ::kind, table_of < Class> ::capacity, expected_kind, expected_capacity, expected_stages, \
        [] { return drive<Class>(identifier, driver); }                                                                \
  }

TEST(KernelClassTable, EveryClassHasItsNamespaceTableAndStageDrivers) {
  // Each row gives the class, its identifier, the expected table kind, capacity, stage count and
  // driver, e.g. gd_dpc_2_1 has a quz::vector of 3 and three stages, while vector rows give
  // capacity 0.
  const Row rows[] = {
      ROW(rux::RuxKernel_acm_1_1, 13026, kQuz, 2, 2, kGenerated),
      ROW(rux::RuxKernel_aestatistics_2_1, 55073, kQuz, 2, 2, kGenerated),
      ROW(::RuxKernel_b2i_bnr_1_0, 8682, kVector, 0, 4, kGenerated),
      ROW(::RuxKernel_b2i_dm_1_0, 64138, kVector, 0, 2, kGenerated),
      ROW(::RuxKernel_b2i_ds_1_0_0, 10497, kVector, 0, 1, kGenerated),
      ROW(rux::RuxKernel_b2i_ds_1_0_1, 20739, kQuz, 1, 1, kGenerated),
      ROW(::RuxKernel_b2i_sie_1_0, 58817, kVector, 0, 2, kGenerated),
      ROW(::RuxKernel_b2i_sie_1_1, 42944, kVector, 0, 2, kGenerated),
      ROW(::RuxKernel_bnlm_3_2, 48964, kQuz, 2, 2, kGenerated),
      ROW(rux::RuxKernel_bnlm_3_3, 21777, kQuz, 2, 2, kGenerated),
      ROW(rux::RuxKernel_cas_1_0, 22660, kQuz, 2, 2, kGenerated),
      ROW(rux::RuxKernel_cas_lite_1_0, 54982, kQuz, 2, 2, kGenerated),
      ROW(rux::RuxKernel_ccm_3a_2_0, 62344, kQuz, 2, 2, kGenerated),
      ROW(::RuxKernel_compression, 58827, kVector, 0, 1, kGenerated),
      ROW(::RuxKernel_cvt_1_0, 32427, kVector, 0, 2, kStub),
      ROW(::RuxKernel_decompand_1_0, 55624, kNone, 0, 0, kStub),
      ROW(::RuxKernel_decompression, 44892, kVector, 0, 1, kGenerated),
      ROW(rux::RuxKernel_dehaze_1_0, 58873, kQuz, 2, 2, kGenerated),
      ROW(rux::RuxKernel_dol_lite_1_0, 3700, kVector, 0, 2, kGenerated),
      ROW(rux::RuxKernel_dol_lite_1_1, 54674, kQuz, 2, 2, kGenerated),
      ROW(::RuxKernel_dol_mapper, 17361, kVector, 0, 2, kStub),
      ROW(::RuxKernel_dpc_2_0, 5679, kVector, 0, 2, kGenerated),
      ROW(::RuxKernel_espa_isa_yuv_a, 33409, kVector, 0, 2, kGenerated),
      ROW(::RuxKernel_espa_isa_yuv_b, 58945, kVector, 0, 2, kGenerated),
      ROW(::RuxKernel_espa_isa_yuv_c, 45072, kVector, 0, 2, kGenerated),
      ROW(rux::RuxKernel_fr_grid_1_0, 26958, kQuz, 2, 2, kGenerated),
      ROW(rux::RuxKernel_gd_dpc_2_1, 22642, kQuz, 3, 3, kGenerated),
      ROW(rux::RuxKernel_gdc7, 21644, kQuz, 2, 2, kGenerated),
      ROW(rux::RuxKernel_glim_2_0, 36029, kQuz, 1, 1, kGenerated),
      ROW(rux::RuxKernel_gltm_2_0, 54721, kQuz, 2, 2, kGenerated),
      ROW(rux::RuxKernel_gmv_statistics_1_0, 61146, kQuz, 2, 2, kGenerated),
      ROW(::RuxKernel_input_system_drainer, 11470, kVector, 0, 2, kGenerated),
      ROW(rux::RuxKernel_io_buffer, 61, kQuz, 1, 1, kGenerated),
      ROW(::RuxKernel_io_buffer_1_1, 36, kQuz, 1, 1, kGenerated),
      ROW(::RuxKernel_irs_1_0, 16993, kVector, 0, 2, kStub),
      ROW(rux::RuxKernel_lca_1_0, 25352, kQuz, 2, 2, kGenerated),
      ROW(rux::RuxKernel_linearization2_0, 10326, kQuz, 3, 3, kGenerated),
      ROW(::RuxKernel_lossycomp_1_0, 62606, kVector, 0, 2, kGenerated),
      ROW(::RuxKernel_lossydecomp_1_0, 41948, kVector, 0, 2, kGenerated),
      ROW(::RuxKernel_lsc_1_1, 16882, kVector, 0, 2, kGenerated),
      ROW(rux::RuxKernel_lsc_1_2, 2144, kQuz, 2, 2, kGenerated),
      ROW(rux::RuxKernel_ltm_cd_1_0, 53308, kQuz, 2, 2, kGenerated),
      ROW(rux::RuxKernel_ltm_de_gamma_1_0, 43310, kQuz, 2, 2, kGenerated),
      ROW(rux::RuxKernel_ltm_fd_1_0, 6516, kQuz, 2, 2, kGenerated),
      ROW(rux::RuxKernel_ltm_vrt_ctrl, 64517, kQuz, 1, 1, kGenerated),
      ROW(::RuxKernel_nrf_6_00, 24924, kVector, 0, 2, kGenerated),
      ROW(::RuxKernel_nv12reader, 27990, kVector, 0, 2, kStub),
      ROW(::RuxKernel_nv12writer, 15697, kVector, 0, 2, kStub),
      ROW(rux::RuxKernel_outputscaler_2_0, 6800, kQuz, 1, 1, kGenerated),
      ROW(::RuxKernel_pafstatistics_1, 47216, kVector, 0, 1, kGenerated),
      ROW(rux::RuxKernel_pafstatistics_1_1, 38817, kQuz, 1, 1, kGenerated),
      ROW(::RuxKernel_pafstatistics_1_2, 44308, kVector, 0, 2, kStub),
      ROW(rux::RuxKernel_pext_1_0, 43213, kQuz, 2, 2, kGenerated),
      ROW(rux::RuxKernel_rgb_ir_2_0, 14488, kQuz, 2, 2, kGenerated),
      ROW(rux::RuxKernel_rgbs_grid_1_0, 18844, kQuz, 1, 1, kGenerated),
      ROW(::RuxKernel_sdp_scp, 28247, kVector, 0, 2, kStub),
      ROW(::RuxKernel_sharpening_1_0, 25130, kVector, 0, 2, kGenerated),
      ROW(::RuxKernel_sie_vcsc1_1, 5286, kVector, 0, 2, kStub),
      ROW(rux::RuxKernel_sve_1_0, 11000, kQuz, 2, 2, kGenerated),
      ROW(rux::RuxKernel_tm_app, 40423, kQuz, 2, 2, kGenerated),
      ROW(rux::RuxKernel_tnr_scale_1_0, 33723, kQuz, 1, 1, kGenerated),
      ROW(rux::RuxKernel_tnr7_bc_1_0, 39981, kQuz, 2, 2, kGenerated),
      ROW(::RuxKernel_tnr7_bc_1_1, 54840, kVector, 0, 2, kStub),
      ROW(rux::RuxKernel_tnr7_blend_1_0, 32696, kQuz, 2, 2, kGenerated),
      ROW(rux::RuxKernel_tnr7_cme_1_0, 28470, kQuz, 1, 1, kGenerated),
      ROW(rux::RuxKernel_tnr7_ims_1_0, 4720, kQuz, 2, 2, kGenerated),
      ROW(::RuxKernel_tnr7_ims_1_1, 48987, kVector, 0, 2, kStub),
      ROW(rux::RuxKernel_tnr7_mc_1_0, 1886, kQuz, 1, 1, kGenerated),
      ROW(rux::RuxKernel_tnr7_rme_1_0, 8230, kQuz, 1, 1, kGenerated),
      ROW(rux::RuxKernel_tnr7_spatial_1_0, 3133, kQuz, 2, 2, kGenerated),
      ROW(rux::RuxKernel_tvs_1_0, 64291, kQuz, 1, 1, kGenerated),
      ROW(::RuxKernel_upscaler_1_0, 25569, kVector, 0, 1, kGenerated),
      ROW(rux::RuxKernel_vcr_3_1, 36035, kQuz, 2, 2, kGenerated),
      ROW(::RuxKernel_vcr3, 32600, kVector, 0, 2, kGenerated),
      ROW(rux::RuxKernel_vcsc_2_0, 6086, kQuz, 1, 1, kGenerated),
      ROW(rux::RuxKernel_vltm_1_0, 20302, kQuz, 1, 1, kGenerated),
      ROW(::RuxKernel_vmo_applycorrection, 45482, kVector, 0, 2, kGenerated),
      ROW(rux::RuxKernel_vmo_blc, 11700, kQuz, 2, 2, kGenerated),
      ROW(rux::RuxKernel_vmo_csc, 31704, kQuz, 2, 2, kGenerated),
      ROW(rux::RuxKernel_vmo_demosaic, 48695, kQuz, 1, 1, kGenerated),
      ROW(::RuxKernel_vmo_disparity, 55093, kVector, 0, 2, kGenerated),
      ROW(rux::RuxKernel_vmo_norm_lin, 64791, kQuz, 1, 1, kGenerated),
      ROW(::RuxKernel_vmo_tnr5v1, 43225, kVector, 0, 2, kGenerated),
      ROW(::RuxKernel_vmo_wb, 32398, kVector, 0, 2, kGenerated),
      ROW(rux::RuxKernel_wb_1_1, 5144, kQuz, 2, 2, kGenerated),
      ROW(rux::RuxKernel_x2i_md_1_0, 59520, kQuz, 2, 2, kGenerated),
      ROW(::RuxKernel_xnr_5_1, 40137, kQuz, 2, 2, kGenerated),
      ROW(rux::RuxKernel_xnr_5_2, 58858, kQuz, 2, 2, kGenerated),
  };
  // The count guards the list: adding or dropping a row without updating 88 fails here before any
  // class is driven.
  ASSERT_EQ(sizeof rows / sizeof rows[0], 88u);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.kind, row.expected_kind);
    EXPECT_EQ(row.capacity, row.expected_capacity);
    // The kernel is constructed and driven only here, so a crash or failure inside it is reported
    // under this row's name.
    const Answers answers = row.answers();
    EXPECT_EQ(answers.stages, row.expected_stages);
    // A full quz::vector holds exactly its capacity.
    if (row.kind == kQuz) {
      // For quz rows the stage count must equal the table capacity, i.e. the quz::vector is full;
      // vector rows have capacity 0 and get no such check.
      EXPECT_EQ(answers.stages, row.capacity);
    }
    // No class reports a change at stage 0 with its own identifier on a freshly initialised
    // structure.
    EXPECT_FALSE(answers.changed_at_0);
    EXPECT_EQ(answers.compute_past_last, -1);
    // An entry of a foreign kernel gets -1 at stage 0 from every class, generated or stub.
    EXPECT_EQ(answers.compute_foreign, -1);
    EXPECT_EQ(answers.compute_own_at_0_if_stub, -1);
  }
}

}  // namespace
