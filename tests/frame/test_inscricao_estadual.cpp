// State registration check: one table, a valid number per state (its
// arithmetic worked out by hand beside it), the same with a wrong check digit,
// and the corners of the general steps.
#include "frame/U_ZEPRA_InscricaoEstadual.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Row {
    const char* name;
    std::string ie;
    std::string uf;
    int expected;
};

std::ostream& operator<<(std::ostream& os, const Row& r)
{
    return os << r.name << " (" << r.uf << " \"" << r.ie << "\")";
}

// Notation: digits x weights = S; r = S mod 11 unless said otherwise.
const Row kRows[] = {
    // AC: 0,1,0,0,4,8,2,3,0,0,1 x 4,3,2,9,8,7,6,5,4,3,2 = 120, r 10 -> 1;
    //     then ...,1 x 5,4,3,2,9,8,7,6,5,4,3,2 = 141, r 9 -> 2.
    {"AC_valid", "01.004.823/001-12", "AC", 0},
    {"AC_wrong_second_digit", "01.004.823/001-13", "AC", 1},
    {"AC_wrong_first_digit", "0100482300102", "AC", 1},
    {"AC_wrong_prefix", "0200482300112", "AC", 1},
    // AL: 2,4,0,0,0,0,0,4 x 9..2 = 58; 580 mod 11 = 8.
    {"AL_valid", "24000004-8", "AL", 0},
    {"AL_wrong_digit", "240000049", "AL", 1},
    // AP first range, p 5: 0,3,0,1,2,3,4,5 x 9..2 = 74; 79 mod 11 = 2 -> 9.
    {"AP_first_range", "03.012.345-9", "AP", 0},
    {"AP_first_range_wrong_digit", "030123458", "AP", 1},
    // AP first range reaching 11: 03000002 -> S 28, +5 = 33, r 0 -> 11 -> d 0.
    {"AP_first_range_eleven_gives_0", "030000020", "AP", 0},
    // AP second range, p 9, d 1: 03017007 -> S 79, +9 = 88, r 0 -> 11 -> 1.
    {"AP_second_range_eleven_gives_1", "030170071", "AP", 0},
    {"AP_second_range_eleven_not_0", "030170070", "AP", 1},
    // AP beyond the ranges, p 0: 03020000 -> S 36, r 3 -> 8.
    {"AP_third_range", "030200008", "AP", 0},
    {"AP_wrong_prefix", "040200008", "AP", 1},
    // AM: 9 x 44 = 396, r 0 -> 0.
    {"AM_valid", "99.999.999-0", "AM", 0},
    {"AM_wrong_digit", "999999991", "AM", 1},
    // AM below 11: S = 1 x 2 = 2, the check digit is S itself.
    {"AM_small_sum_gives_sum", "000000012", "AM", 0},
    {"AM_small_sum_not_eleven_minus", "000000019", "AM", 1},
    // BA 8, selector 1 (mod 10): 1..6 x 7..2 = 77 -> 3; 1,2,3,4,5,6,3 x 8..2 = 104 -> 6.
    {"BA_8_valid", "123456-63", "BA", 0},
    {"BA_8_wrong_second_digit", "12345664", "BA", 1},
    {"BA_8_wrong_first_digit", "12345673", "BA", 1},
    // BA 8, selector 3: 3,0,0,0,1,0 x 7..2 = 24 -> 6; 3,0,0,0,1,0,6 x 8..2 = 40, remainder 0 -> 0.
    {"BA_8_mod10_first_from_remainder_0", "30001006", "BA", 0},
    // BA 8, selector 7 (mod 11): 7,0,0,0,0,1 x 7..2 = 51, r 7 -> 4; 7,0,0,0,0,1,4 x 8..2 = 67, r 1 -> 0.
    {"BA_8_mod11_first_from_remainder_1", "70000104", "BA", 0},
    // BA 9, selector 0: 1,0,0,0,0,0,3 x 8..2 = 14 -> 6; 1,0,0,0,0,0,3,6 x 9..2 = 30 -> 0.
    {"BA_9_valid", "1000003-06", "BA", 0},
    {"BA_9_wrong_digit", "100000307", "BA", 1},
    // BA 9, first digit 1 but selector 9 (mod 11): 1,9,0,0,0,0,0 x 8..2 = 71, r 5 -> 6;
    //   1,9,0,0,0,0,0,6 x 9..2 = 93, r 5 -> 6. By mod 10 the second would be 9.
    {"BA_9_selector_is_second_digit", "190000066", "BA", 0},
    {"BA_5_chars_no_rule", "12345", "BA", 0},
    // CE: 0,6,0,0,0,0,0,1 x 9..2 = 50, r 6 -> 5.
    {"CE_valid", "06000001-5", "CE", 0},
    {"CE_wrong_digit", "060000016", "CE", 1},
    {"CE_trailing_characters_ignored", "0600000159", "CE", 0},
    {"CE_too_short", "06000001", "CE", 1},
    {"CE_P_in_read_position", "06000P015", "CE", 1},
    // DF: 0,7,3,0,0,0,0,1,0,0,1 x 4,3,2,9..2 = 34, r 1 -> 0; ...,0 x 5,4,3,2,9..2 = 46, r 2 -> 9.
    {"DF_valid", "07.300001.001-09", "DF", 0},
    {"DF_wrong_digit", "0730000100108", "DF", 1},
    // ES: 396, r 0 -> 0.
    {"ES_valid", "99999999-0", "ES", 0},
    {"ES_wrong_digit", "999999991", "ES", 1},
    // GO: 1,0,9,8,7,6,5,4 x 9..2 = 202, r 4 -> 7.
    {"GO_valid", "10.987.654-7", "GO", 0},
    {"GO_wrong_digit", "109876548", "GO", 1},
    {"GO_wrong_prefix", "129876547", "GO", 1},
    // GO prefix 20: 2 x 9 = 18, r 7 -> 4.
    {"GO_prefix_20", "200000004", "GO", 0},
    // GO outside 10103105..10119997: 10120003 -> S 34, r 1 -> 0.
    {"GO_remainder_1_outside_range", "101200030", "GO", 0},
    {"GO_remainder_1_outside_range_not_1", "101200031", "GO", 1},
    // GO inside the range remainder 1 gives 1: 10103105 -> S 45, r 1.
    {"GO_remainder_1_inside_range", "101031051", "GO", 0},
    {"GO_remainder_1_inside_range_not_0", "101031050", "GO", 1},
    // GO base 11094402 (S 111, r 1) takes 0 or 1.
    {"GO_base_11094402_with_0", "110944020", "GO", 0},
    {"GO_base_11094402_with_1", "110944021", "GO", 0},
    {"GO_base_11094402_with_2", "110944022", "GO", 1},
    // MA: 1,2,0,0,0,0,3,8 x 9..2 = 50, r 6 -> 5.
    {"MA_valid", "12000038-5", "MA", 0},
    {"MA_wrong_digit", "120000386", "MA", 1},
    {"MA_wrong_prefix", "130000385", "MA", 1},
    // MT: 0,0,1,3,0,0,0,0,0,1 x 3,2,9..2 = 35, r 2 -> 9.
    {"MT_valid", "0013000001-9", "MT", 0},
    {"MT_wrong_digit", "00130000018", "MT", 1},
    {"MT_zero_filled", "130000019", "MT", 0},
    // MS: 2,8,3,1,2,3,4,5 x 9..2 = 153, r 10 -> 1.
    {"MS_valid", "28312345-1", "MS", 0},
    {"MS_wrong_digit", "283123452", "MS", 1},
    // MS prefix 50: 5 x 9 = 45, r 1 -> 0.
    {"MS_prefix_50", "500000000", "MS", 0},
    {"MS_wrong_prefix", "290000000", "MS", 1},
    // MG: T = 062 0 30790400; x 1,2,...: 0,12,2,0,3,0,7,18,0,8,0,0; digits add to 32 -> 8
    //     (12 counts 1+2); 0,6,2,3,0,7,9,0,4,0,0,8 x 3,2,11,10,9..2 = 219, r 10 -> 1.
    {"MG_valid_product_of_12", "062.307.904/0081", "MG", 0},
    {"MG_wrong_second_digit", "0623079040082", "MG", 1},
    {"MG_wrong_first_digit", "0623079040091", "MG", 1},
    // PA: 1,5,9,9,9,9,9,9 x 9..2 = 292, r 6 -> 5.
    {"PA_valid", "15-999999-5", "PA", 0},
    {"PA_wrong_digit", "159999996", "PA", 1},
    // PA prefix 75: 7x9 + 5x8 = 103, r 4 -> 7.
    {"PA_prefix_75", "750000007", "PA", 0},
    {"PA_wrong_prefix", "160000007", "PA", 1},
    // PB: as CE.
    {"PB_valid", "06000001-5", "PB", 0},
    {"PB_wrong_digit", "060000014", "PB", 1},
    // PR: 1..8 x 3,2,7,6,5,4,3,2 = 138, r 6 -> 5; 1..8,5 x 4,3,2,7..2 = 166, r 1 -> 0.
    {"PR_valid", "123.45678-50", "PR", 0},
    {"PR_wrong_second_digit", "1234567851", "PR", 1},
    {"PR_wrong_first_digit", "1234567840", "PR", 1},
    // PE 9: 0,3,2,1,4,1,8 x 8..2 = 73, r 7 -> 4; 0,3,2,1,4,1,8,4 x 9..2 = 100, r 1 -> 0.
    {"PE_9_valid", "0321418-40", "PE", 0},
    {"PE_9_wrong_second_digit", "032141841", "PE", 1},
    {"PE_9_wrong_first_digit", "032141830", "PE", 1},
    // PE 14: 1,8,1,0,0,1,0,0,0,0,0,0,4 x 5,4,3,2,1,9..2 = 57, r 2 -> 9.
    {"PE_14_valid", "18.1.001.0000004-9", "PE", 0},
    {"PE_14_wrong_digit", "18100100000048", "PE", 1},
    // PE 14: ...,3 -> S 55, r 0 -> 11 - 10 = 1; ...,9 -> S 67, r 1 -> 10 - 10 = 0.
    {"PE_14_remainder_0_gives_1", "18100100000031", "PE", 0},
    {"PE_14_remainder_1_gives_0", "18100100000090", "PE", 0},
    {"PE_7_chars_no_rule", "1234567", "PE", 0},
    // PI: 0,1,2,3,4,5,6,7 x 9..2 = 112, r 2 -> 9.
    {"PI_valid", "01234567-9", "PI", 0},
    {"PI_wrong_digit", "012345678", "PI", 1},
    {"PI_zero_filled", "12345679", "PI", 0},
    // RJ: 9 x 29 = 261, r 8 -> 3.
    {"RJ_valid", "99.999.99-3", "RJ", 0},
    {"RJ_wrong_digit", "99999994", "RJ", 1},
    // RJ 1234 reads 00001234: 1,2,3 x 4,3,2 = 16, r 5 -> 6, so 1236 and not 1234.
    {"RJ_zero_filled_valid", "1236", "RJ", 0},
    {"RJ_zero_filled_invalid", "1234", "RJ", 1},
    // RN 9: 2,0,0,4,0,0,4,0 x 9..2 = 54; 540 mod 11 = 1.
    {"RN_9_valid", "20.040.040-1", "RN", 0},
    {"RN_9_wrong_digit", "200400402", "RN", 1},
    // RN 10: 2,0,0,0,4,0,0,4,0 x 10..2 = 56; 560 mod 11 = 10 -> 0.
    {"RN_10_valid", "20.0.040.040-0", "RN", 0},
    {"RN_wrong_prefix", "210400401", "RN", 1},
    // RS: 2,2,4,3,6,5,8,7,9 x 2,9..2 = 207, r 9 -> 2.
    {"RS_valid", "224/3658792", "RS", 0},
    {"RS_wrong_digit", "2243658793", "RS", 1},
    // RS 243658796 reads 0243658796: 0,2,4,3,6,5,8,7,9 x 2,9..2 = 203, r 5 -> 6.
    {"RS_zero_filled", "243658796", "RS", 0},
    // RO 14: 6,2,5,2,1 in positions 9..13 x 6,5,4,3,2 = 74, r 8 -> 3.
    {"RO_14_valid", "0000000062521-3", "RO", 0},
    {"RO_14_wrong_digit", "00000000625214", "RO", 1},
    // RO 9: characters 4..9 (625213) zero-filled, as above.
    {"RO_9_valid", "101.62521-3", "RO", 0},
    {"RO_9_first_three_not_read", "999.62521-3", "RO", 0},
    {"RO_9_wrong_digit", "101625214", "RO", 1},
    // Only the nine-character form is zero-filled: shorter or longer numbers
    // are read as they stand, and a 14th position past the end is invalid.
    {"RO_6_not_zero_filled", "625213", "RO", 1},
    {"RO_13_not_zero_filled", "0000000625213", "RO", 1},
    {"RO_15_reads_its_first_14", "000000006252139", "RO", 0},
    // RR: 2,4,0,0,6,6,2,8 x 1..8 = 154; 154 mod 9 = 1.
    {"RR_valid", "24006628-1", "RR", 0},
    {"RR_wrong_digit", "240066282", "RR", 1},
    // SC: 2,5,1,0,4,0,8,5 x 9..2 = 119, r 9 -> 2.
    {"SC_valid", "251.040.852", "SC", 0},
    {"SC_wrong_digit", "251040853", "SC", 1},
    // SP 12: 1,1,0,0,4,2,4,9 x 1,3,4,5,6,7,8,10 = 164, r 10 -> 0;
    //        1,1,0,0,4,2,4,9,0,1,1 x 3,2,10,9..2 = 125, r 4 -> 4.
    {"SP_12_valid_first_remainder_10", "110.042.490.114", "SP", 0},
    {"SP_12_wrong_second_digit", "110042490115", "SP", 1},
    {"SP_12_wrong_first_digit", "110042491114", "SP", 1},
    // SP 13 rural: 0,1,1,0,0,4,2,4 (characters 2..9) x 1,3,4,5,6,7,8,10 = 91, r 3 -> 3.
    {"SP_13_rural_valid", "P-01100424.3/002", "SP", 0},
    {"SP_13_rural_tail_not_read", "P011004243999", "SP", 0},
    {"SP_13_rural_wrong_digit", "P011004244002", "SP", 1},
    {"SP_13_without_P", "0011004243002", "SP", 1},
    {"SP_11_chars_no_rule", "11004249011", "SP", 0},
    // SE: 2,7,1,2,3,4,5,6 x 9..2 = 151, r 8 -> 3.
    {"SE_valid", "27123456-3", "SE", 0},
    {"SE_wrong_digit", "271234564", "SE", 1},
    // TO: 2,9 and 0,2,2,7,8,3 (positions 5..10) x 9..2 = 170, r 5 -> 6.
    {"TO_valid", "29.01.022783-6", "TO", 0},
    {"TO_wrong_digit", "29010227837", "TO", 1},
    {"TO_positions_3_4_skipped", "29990227836", "TO", 0},
    {"TO_10_chars_position_11_missing", "2901022783", "TO", 1},
    // TO 9: 2,9,0,2,2,7,8,3 x 9..2 = 170, r 5 -> 6 (the number above without
    // its type digits).
    {"TO_9_valid", "29.022.783-6", "TO", 0},
    {"TO_9_wrong_digit", "290227837", "TO", 1},
    // TO 9: 4 x 3 = 12, r 1 -> 0; 1 x 2 = 2, r 2 -> 9.
    {"TO_9_remainder_1_gives_0", "000000400", "TO", 0},
    {"TO_9_remainder_1_not_10", "000000401", "TO", 1},
    {"TO_9_remainder_2_gives_9", "000000019", "TO", 0},

    // General steps.
    {"punctuation_same_as_digits", "06.000.001-5", "CE", 0},
    {"blanks_and_slash_ignored", " 0600 0001/5 ", "CE", 0},
    {"isento_with_blanks", "  ISENTO  ", "SP", 0},
    {"isento_lower_case", "isento", "SP", 1},
    {"empty", "", "SP", 1},
    {"blanks_only", "   ", "SP", 1},
    {"letters_only", "abc", "SP", 1},
    {"accents_only", "Inscrição não informada", "SP", 1},
    {"unknown_uf", "123", "EX", 0},
    {"empty_uf", "123", "", 0},
    {"lower_case_uf", "123", "sp", 0},
};

class ValidaInscricaoEstadualTest : public testing::TestWithParam<Row> {};

TEST_P(ValidaInscricaoEstadualTest, GivesTheExpectedResult)
{
    const Row& r = GetParam();
    EXPECT_EQ(ValidaInscricaoEstadual(r.ie, r.uf), r.expected);
}

INSTANTIATE_TEST_SUITE_P(States, ValidaInscricaoEstadualTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// A number far longer than any rule reads: RN reads all of it, and its sum
// passes what an int holds. "20", 100000 nines and the check digit, L = 100003:
// S = 2 x 100003 + 9 x (2 + ... + 100001) = 200006 + 9 x 5000150000 = 45001550006,
// r 6; 60 mod 11 = 5.
TEST(ValidaInscricaoEstadual, VeryLongNumbers)
{
    const std::string base = "20" + std::string(100000, '9');
    EXPECT_EQ(ValidaInscricaoEstadual(base + "5", "RN"), 0);
    EXPECT_EQ(ValidaInscricaoEstadual(base + "4", "RN"), 1);
    EXPECT_EQ(ValidaInscricaoEstadual("06000001-5" + std::string(100000, '7'), "CE"), 0);
}

} // namespace
