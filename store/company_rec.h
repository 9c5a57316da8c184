#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "common/short_string.h"
#include "store/indexed_array.h"
#include "store/stored_bool.h"

namespace ww {

// One month of the quarter's Schedule B liabilities: 31 days, then the month's total.
struct SchBMonth {
    OneBased<double, 31> Daily;
    double MonthTotal;
};
static_assert(sizeof(SchBMonth) == 256);

// The only record of a client's .C20 file. Per-jurisdiction arrays are indexed by StateIndex
// 1..54; the Schedule A arrays of Form 940 by the screen's 53 state lines.
struct CompanyRec {
    ShortString<45> Name;
    ShortString<45> TradeName;
    ShortString<25> Address;
    ShortString<6> SuiteNum;
    ShortString<20> City;
    ShortString<2> State;
    ShortString<10> ZipCode;
    StoredBool ForeignAdr;
    ShortString<20> ForeignCountry;
    ShortString<15> ForeignProvCo;
    ShortString<10> ForeignZipCode;
    ShortString<50> CityStateZip;
    ShortString<12> PhoneNumber;
    ShortString<12> FaxNumber;
    ShortString<40> EmailAddress;
    ShortString<10> FederalID;
    ShortString<4> FourCharID;
    ShortString<3> AccountID;
    std::uint8_t PayPeriodFilter;  // 0 all, 1 weekly, 2 biweekly, 3 semimonthly, 4 monthly
    StoredBool DepositStat;
    OneBased<ShortString<16>, 54> StateID;
    OneBased<ShortString<16>, 54> StateID2;
    std::uint8_t pad_2185[7];
    OneBased<double, 54> UnempTaxRate;
    OneBased<double, 54> UnempMaxWage;
    OneBased<double, 54> DisbTaxRate;
    OneBased<double, 54> DisbMaxWage;
    std::int32_t CurrentState;
    StoredBool DirDeposit;
    StoredBool IncludeTips;
    ShortString<20> UserEarnings1;
    ShortString<20> UserEarnings2;
    ShortString<20> UserEarnings3;
    ShortString<20> UserEarnings4;
    ShortString<20> UserEarnings5;
    ShortString<20> UserDeduct1;
    ShortString<20> UserDeduct2;
    ShortString<20> UserDeduct3;
    ShortString<20> UserDeduct4;
    ShortString<20> UserDeduct5;
    ShortString<20> UserLib1;
    ShortString<20> UserLib2;
    ShortString<20> UserLib3;
    ShortString<20> UserLib4;
    ShortString<20> UserLib5;
    ShortString<12> FilePassword;  // scrambled; empty when the client has no password
    StoredBool Designee;
    ShortString<20> DesigneeName;
    ShortString<12> DesigneePhone;
    ShortString<5> DesigneePIN;

    // Form 1094-C
    StoredBool F1094CCorrect;
    ShortString<45> F1094CBox9;
    ShortString<10> F1094CBox10;
    ShortString<25> F1094CBox11;
    ShortString<20> F1094CBox12;
    ShortString<2> F1094CBox13;
    ShortString<10> F1094CBox14;
    ShortString<30> F1094CBox15;
    ShortString<12> F1094CBox16;
    StoredBool F1094CBox17;
    std::uint8_t pad_4459[1];
    std::int32_t F1094CBox18;
    StoredBool F1094CBox19;
    std::uint8_t pad_4465[3];
    std::int32_t F1094CBox20;
    StoredBool F1094CBox21Y;
    StoredBool F1094CBox21N;
    OneBased<StoredBool, 4> F1094CBox22;
    // Part III rows: element 0 is all 12 months, 1..12 are January to December.
    IndexedArray<StoredBool, 0, 12> F1094CBoxaY;
    IndexedArray<StoredBool, 0, 12> F1094CBoxaN;
    IndexedArray<std::int32_t, 0, 12> F1094CBoxb;
    IndexedArray<std::int32_t, 0, 12> F1094CBoxc;
    IndexedArray<StoredBool, 0, 12> F1094CBoxd;
    std::uint8_t pad_4621[1];
    IndexedArray<std::uint16_t, 0, 12> F1094CBoxe;  // character code, 0 or a blank when none
    OneBased<ShortString<40>, 30> F1094CMemberName;
    OneBased<ShortString<10>, 30> F1094CMemberEIN;

    // Form 940
    StoredBool F940Type1;
    StoredBool F940Type2;
    StoredBool F940Type3;
    StoredBool F940Type4;
    ShortString<2> F940StateCode;
    StoredBool F940SchAChk1;
    StoredBool F940SchAChk2;
    std::uint8_t pad_6217[7];
    OneBased<double, 18> F940Amount;  // 14..18: quarterly FUTA liabilities and their total
    std::uint8_t reserved_6368[176];
    StoredBool F940Exempt1;
    StoredBool F940Exempt2;
    StoredBool F940Exempt3;
    StoredBool F940Exempt4;
    StoredBool F940Exempt5;
    StoredBool F940NoWages;
    StoredBool F940OverPay1;
    StoredBool F940OverPay2;
    OneBased<StoredBool, 53> F940States;
    std::uint8_t pad_6605[3];
    OneBased<double, 53> F940CRWages;
    OneBased<double, 53> F940CRRate;  // a fraction: 0.03 is 3 %
    OneBased<double, 53> F940CRAmount;
    double F940TCRAmount;

    // Quarter and Form 941
    std::int32_t CurrentQuarter;  // 1..4; 0 after a quarter close
    ShortString<10> QuarterEndDate;
    std::uint8_t pad_7903[1];
    std::int32_t F941NumEmps;
    std::uint8_t pad_7908[4];
    OneBased<double, 35> F941Values;
    StoredBool F941ChkMark1;
    StoredBool F941ChkMark2;
    StoredBool F941ChkMark3;
    StoredBool F941ChkMark4;
    StoredBool F941ChkMark5;
    StoredBool F941ChkMark6;
    StoredBool F941ChkMark7;
    StoredBool F941ChkMark8;
    ShortString<2> F941State;
    ShortString<10> F941EndDate;
    std::uint8_t pad_8214[2];

    // Form 944
    OneBased<double, 3> F944Values;
    StoredBool F944ChkMark2;
    StoredBool F944ChkMark3;
    StoredBool F944ChkMark6;
    ShortString<10> F944EndDate;
    std::uint8_t pad_8254[2];

    // Schedule B, month 1..3 of the quarter; reach it through SchBDaily and SchBMonthTotal.
    OneBased<SchBMonth, 3> SchB;
    double TaxLibQtr;

    // Form W-3
    ShortString<10> FW3CtrlNum;
    OneBased<StoredBool, 13> FW3Boxes;
    ShortString<4> FW3EstNumber;
    ShortString<10> FW3OtherID;
    OneBased<double, 9> FW3Totals;
    OneBased<double, 3> FW3Totals2;
    ShortString<30> FW3Box13;
    std::uint8_t pad_9199[1];
    double FW3Box14;
    OneBased<double, 2> FW3Values;
    double FW3Box18;
    double FW3Box19;
    ShortString<30> FW3Contact;

    // Active pay period
    ShortString<10> PayDateFrom;
    ShortString<10> PayDateTo;
    ShortString<10> PayDate;  // blank mask when no pay period is active
    std::int32_t StartChkNum;
    std::int32_t LastChkNum;
    StoredBool PeriodReady;
    std::uint8_t pad_9313[7];

    // Checks
    OneBased<double, 12> CheckLayout;
    StoredBool PrintStub;
    std::uint8_t pad_9417[7];
    double vpCheckStub;
    double hpCheckStub;
    StoredBool GenerateChk;
    std::uint8_t CheckPosition;  // 0 top, 1 middle, 2 bottom
    ShortString<40> BankName;
    ShortString<40> BankAddress1;
    ShortString<40> BankAddress2;
    ShortString<15> BankFraction;
    std::uint8_t pad_9581[3];
    std::int32_t ChkNumPos;
    ShortString<9> BankRtn;
    ShortString<20> AccountNum;
    std::uint8_t pad_9619[1];

    // Posting and history
    std::int32_t LastPostedMonth;  // 0 before the first posting
    OneBased<double, 3> StateTaxByMonth;
    OneBased<std::int32_t, 3> EmployeesPaid;
    std::int32_t PriorPeriodCount;  // 0..65
    OneBased<ShortString<10>, 65> HistPayDateFrom;
    OneBased<ShortString<10>, 65> HistPayDateTo;
    OneBased<ShortString<10>, 65> HistPayDate;

    // Signature
    ShortString<30> SignerName;
    ShortString<20> SignerTitle;
    StoredBool PrintDate;
    StoredBool SignForm;
    std::uint8_t pad_11863[1];
    OneBased<double, 27> FormExtraValues;  // 1..7 Form 941 (revised), 8..27 Form 944
    // The file password as a salted Argon2id hash string (NUL-terminated); FilePassword then
    // holds only the mark that the client has a password.
    char FilePasswordHash[128];
    std::uint8_t reserved_12208[736];

    // Month 1..3 of the quarter, day 1..31.
    double& SchBDaily(int month, int day) { return SchB(month).Daily(day); }
    double SchBDaily(int month, int day) const { return SchB(month).Daily(day); }
    double& SchBMonthTotal(int month) { return SchB(month).MonthTotal; }
    double SchBMonthTotal(int month) const { return SchB(month).MonthTotal; }

    // The name of user-defined item 1..15: UserEarnings1..5, UserDeduct1..5, UserLib1..5.
    ShortString<20>& UserItemName(int item);
    const ShortString<20>& UserItemName(int item) const;
};

// A new client's company record: cleared, CurrentState 1 and PeriodReady set.
void NewCompanyDefaults(CompanyRec& company);

static_assert(std::is_standard_layout_v<CompanyRec> && std::is_trivially_copyable_v<CompanyRec>);
static_assert(sizeof(CompanyRec) == 12944);
static_assert(offsetof(CompanyRec, Name) == 0);
static_assert(offsetof(CompanyRec, TradeName) == 46);
static_assert(offsetof(CompanyRec, Address) == 92);
static_assert(offsetof(CompanyRec, SuiteNum) == 118);
static_assert(offsetof(CompanyRec, City) == 125);
static_assert(offsetof(CompanyRec, State) == 146);
static_assert(offsetof(CompanyRec, ZipCode) == 149);
static_assert(offsetof(CompanyRec, ForeignAdr) == 160);
static_assert(offsetof(CompanyRec, ForeignCountry) == 161);
static_assert(offsetof(CompanyRec, ForeignProvCo) == 182);
static_assert(offsetof(CompanyRec, ForeignZipCode) == 198);
static_assert(offsetof(CompanyRec, CityStateZip) == 209);
static_assert(offsetof(CompanyRec, PhoneNumber) == 260);
static_assert(offsetof(CompanyRec, FaxNumber) == 273);
static_assert(offsetof(CompanyRec, EmailAddress) == 286);
static_assert(offsetof(CompanyRec, FederalID) == 327);
static_assert(offsetof(CompanyRec, FourCharID) == 338);
static_assert(offsetof(CompanyRec, AccountID) == 343);
static_assert(offsetof(CompanyRec, PayPeriodFilter) == 347);
static_assert(offsetof(CompanyRec, DepositStat) == 348);
static_assert(offsetof(CompanyRec, StateID) == 349);
static_assert(offsetof(CompanyRec, StateID2) == 1267);
static_assert(offsetof(CompanyRec, pad_2185) == 2185);
static_assert(offsetof(CompanyRec, UnempTaxRate) == 2192);
static_assert(offsetof(CompanyRec, UnempMaxWage) == 2624);
static_assert(offsetof(CompanyRec, DisbTaxRate) == 3056);
static_assert(offsetof(CompanyRec, DisbMaxWage) == 3488);
static_assert(offsetof(CompanyRec, CurrentState) == 3920);
static_assert(offsetof(CompanyRec, DirDeposit) == 3924);
static_assert(offsetof(CompanyRec, IncludeTips) == 3925);
static_assert(offsetof(CompanyRec, UserEarnings1) == 3926);
static_assert(offsetof(CompanyRec, UserDeduct1) == 3926 + 5 * 21);
static_assert(offsetof(CompanyRec, UserLib1) == 3926 + 10 * 21);
static_assert(offsetof(CompanyRec, UserLib5) == 3926 + 14 * 21);
static_assert(offsetof(CompanyRec, FilePassword) == 4241);
static_assert(offsetof(CompanyRec, Designee) == 4254);
static_assert(offsetof(CompanyRec, DesigneeName) == 4255);
static_assert(offsetof(CompanyRec, DesigneePhone) == 4276);
static_assert(offsetof(CompanyRec, DesigneePIN) == 4289);
static_assert(offsetof(CompanyRec, F1094CCorrect) == 4295);
static_assert(offsetof(CompanyRec, F1094CBox9) == 4296);
static_assert(offsetof(CompanyRec, F1094CBox10) == 4342);
static_assert(offsetof(CompanyRec, F1094CBox11) == 4353);
static_assert(offsetof(CompanyRec, F1094CBox12) == 4379);
static_assert(offsetof(CompanyRec, F1094CBox13) == 4400);
static_assert(offsetof(CompanyRec, F1094CBox14) == 4403);
static_assert(offsetof(CompanyRec, F1094CBox15) == 4414);
static_assert(offsetof(CompanyRec, F1094CBox16) == 4445);
static_assert(offsetof(CompanyRec, F1094CBox17) == 4458);
static_assert(offsetof(CompanyRec, pad_4459) == 4459);
static_assert(offsetof(CompanyRec, F1094CBox18) == 4460);
static_assert(offsetof(CompanyRec, F1094CBox19) == 4464);
static_assert(offsetof(CompanyRec, pad_4465) == 4465);
static_assert(offsetof(CompanyRec, F1094CBox20) == 4468);
static_assert(offsetof(CompanyRec, F1094CBox21Y) == 4472);
static_assert(offsetof(CompanyRec, F1094CBox21N) == 4473);
static_assert(offsetof(CompanyRec, F1094CBox22) == 4474);
static_assert(offsetof(CompanyRec, F1094CBoxaY) == 4478);
static_assert(offsetof(CompanyRec, F1094CBoxaN) == 4491);
static_assert(offsetof(CompanyRec, F1094CBoxb) == 4504);
static_assert(offsetof(CompanyRec, F1094CBoxc) == 4556);
static_assert(offsetof(CompanyRec, F1094CBoxd) == 4608);
static_assert(offsetof(CompanyRec, pad_4621) == 4621);
static_assert(offsetof(CompanyRec, F1094CBoxe) == 4622);
static_assert(offsetof(CompanyRec, F1094CMemberName) == 4648);
static_assert(offsetof(CompanyRec, F1094CMemberEIN) == 5878);
static_assert(offsetof(CompanyRec, F940Type1) == 6208);
static_assert(offsetof(CompanyRec, F940Type4) == 6211);
static_assert(offsetof(CompanyRec, F940StateCode) == 6212);
static_assert(offsetof(CompanyRec, F940SchAChk1) == 6215);
static_assert(offsetof(CompanyRec, F940SchAChk2) == 6216);
static_assert(offsetof(CompanyRec, pad_6217) == 6217);
static_assert(offsetof(CompanyRec, F940Amount) == 6224);
static_assert(offsetof(CompanyRec, reserved_6368) == 6368);
static_assert(offsetof(CompanyRec, F940Exempt1) == 6544);
static_assert(offsetof(CompanyRec, F940Exempt5) == 6548);
static_assert(offsetof(CompanyRec, F940NoWages) == 6549);
static_assert(offsetof(CompanyRec, F940OverPay1) == 6550);
static_assert(offsetof(CompanyRec, F940OverPay2) == 6551);
static_assert(offsetof(CompanyRec, F940States) == 6552);
static_assert(offsetof(CompanyRec, pad_6605) == 6605);
static_assert(offsetof(CompanyRec, F940CRWages) == 6608);
static_assert(offsetof(CompanyRec, F940CRRate) == 7032);
static_assert(offsetof(CompanyRec, F940CRAmount) == 7456);
static_assert(offsetof(CompanyRec, F940TCRAmount) == 7880);
static_assert(offsetof(CompanyRec, CurrentQuarter) == 7888);
static_assert(offsetof(CompanyRec, QuarterEndDate) == 7892);
static_assert(offsetof(CompanyRec, pad_7903) == 7903);
static_assert(offsetof(CompanyRec, F941NumEmps) == 7904);
static_assert(offsetof(CompanyRec, pad_7908) == 7908);
static_assert(offsetof(CompanyRec, F941Values) == 7912);
static_assert(offsetof(CompanyRec, F941ChkMark1) == 8192);
static_assert(offsetof(CompanyRec, F941ChkMark8) == 8199);
static_assert(offsetof(CompanyRec, F941State) == 8200);
static_assert(offsetof(CompanyRec, F941EndDate) == 8203);
static_assert(offsetof(CompanyRec, pad_8214) == 8214);
static_assert(offsetof(CompanyRec, F944Values) == 8216);
static_assert(offsetof(CompanyRec, F944ChkMark2) == 8240);
static_assert(offsetof(CompanyRec, F944ChkMark3) == 8241);
static_assert(offsetof(CompanyRec, F944ChkMark6) == 8242);
static_assert(offsetof(CompanyRec, F944EndDate) == 8243);
static_assert(offsetof(CompanyRec, pad_8254) == 8254);
static_assert(offsetof(CompanyRec, SchB) == 8256);
static_assert(offsetof(CompanyRec, TaxLibQtr) == 9024);
static_assert(offsetof(CompanyRec, FW3CtrlNum) == 9032);
static_assert(offsetof(CompanyRec, FW3Boxes) == 9043);
static_assert(offsetof(CompanyRec, FW3EstNumber) == 9056);
static_assert(offsetof(CompanyRec, FW3OtherID) == 9061);
static_assert(offsetof(CompanyRec, FW3Totals) == 9072);
static_assert(offsetof(CompanyRec, FW3Totals2) == 9144);
static_assert(offsetof(CompanyRec, FW3Box13) == 9168);
static_assert(offsetof(CompanyRec, pad_9199) == 9199);
static_assert(offsetof(CompanyRec, FW3Box14) == 9200);
static_assert(offsetof(CompanyRec, FW3Values) == 9208);
static_assert(offsetof(CompanyRec, FW3Box18) == 9224);
static_assert(offsetof(CompanyRec, FW3Box19) == 9232);
static_assert(offsetof(CompanyRec, FW3Contact) == 9240);
static_assert(offsetof(CompanyRec, PayDateFrom) == 9271);
static_assert(offsetof(CompanyRec, PayDateTo) == 9282);
static_assert(offsetof(CompanyRec, PayDate) == 9293);
static_assert(offsetof(CompanyRec, StartChkNum) == 9304);
static_assert(offsetof(CompanyRec, LastChkNum) == 9308);
static_assert(offsetof(CompanyRec, PeriodReady) == 9312);
static_assert(offsetof(CompanyRec, pad_9313) == 9313);
static_assert(offsetof(CompanyRec, CheckLayout) == 9320);
static_assert(offsetof(CompanyRec, PrintStub) == 9416);
static_assert(offsetof(CompanyRec, pad_9417) == 9417);
static_assert(offsetof(CompanyRec, vpCheckStub) == 9424);
static_assert(offsetof(CompanyRec, hpCheckStub) == 9432);
static_assert(offsetof(CompanyRec, GenerateChk) == 9440);
static_assert(offsetof(CompanyRec, CheckPosition) == 9441);
static_assert(offsetof(CompanyRec, BankName) == 9442);
static_assert(offsetof(CompanyRec, BankAddress1) == 9483);
static_assert(offsetof(CompanyRec, BankAddress2) == 9524);
static_assert(offsetof(CompanyRec, BankFraction) == 9565);
static_assert(offsetof(CompanyRec, pad_9581) == 9581);
static_assert(offsetof(CompanyRec, ChkNumPos) == 9584);
static_assert(offsetof(CompanyRec, BankRtn) == 9588);
static_assert(offsetof(CompanyRec, AccountNum) == 9598);
static_assert(offsetof(CompanyRec, pad_9619) == 9619);
static_assert(offsetof(CompanyRec, LastPostedMonth) == 9620);
static_assert(offsetof(CompanyRec, StateTaxByMonth) == 9624);
static_assert(offsetof(CompanyRec, EmployeesPaid) == 9648);
static_assert(offsetof(CompanyRec, PriorPeriodCount) == 9660);
static_assert(offsetof(CompanyRec, HistPayDateFrom) == 9664);
static_assert(offsetof(CompanyRec, HistPayDateTo) == 10379);
static_assert(offsetof(CompanyRec, HistPayDate) == 11094);
static_assert(offsetof(CompanyRec, SignerName) == 11809);
static_assert(offsetof(CompanyRec, SignerTitle) == 11840);
static_assert(offsetof(CompanyRec, PrintDate) == 11861);
static_assert(offsetof(CompanyRec, SignForm) == 11862);
static_assert(offsetof(CompanyRec, pad_11863) == 11863);
static_assert(offsetof(CompanyRec, FormExtraValues) == 11864);
static_assert(offsetof(CompanyRec, FilePasswordHash) == 12080);
static_assert(offsetof(CompanyRec, reserved_12208) == 12208);

}  // namespace ww
