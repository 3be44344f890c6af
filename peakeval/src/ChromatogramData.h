#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace peakeval {

// Temperature and injection program of one analytics system.
struct AnalytikHeader {
  int16_t TempTCD = 0;
  int16_t TempInj = 0;
  int16_t TempVarMin = 0;
  int16_t TempVarStandby = 0;
  uint32_t Inj1Time = 0;
  uint16_t TimeInject1 = 0;
  uint8_t Inj1Mode = 0;
  uint8_t TimeHeatdelay = 0;
  int16_t Rise_1 = 0;
  int16_t TempPlateau_1 = 0;
  int16_t HoldTemp = 0;
  uint16_t TimeHeatMore = 0;
};

struct ChromatogramHeader {
  uint8_t MwVers = 0;
  uint8_t CarrierGas = 0;
  uint16_t MeasurementTime = 0;
  uint32_t Serialnumber = 0;
  uint32_t Count = 0;
  // Byte 0 always 0, bytes 1 to 15 the kept product code characters.
  char ProductCode[16] = {};
  int16_t EPCPressCarrierSet = 0;
  int16_t EPCPressCarrierCur = 0;
  int16_t EPCTemp = 0;
  int16_t Onboard1 = 0;
  int16_t Onboard2 = 0;
  int16_t TempAnalytik = 0;
  AnalytikHeader Analytik1;
  AnalytikHeader Analytik2;
  uint16_t CRC = 0;
};

// An allocator whose value-initialisation leaves a sample as it is: room for samples that are
// written right afterwards is not cleared first (resize() then only makes room).
template <typename T> struct UnclearedAllocator : std::allocator<T> {
  template <typename U> struct rebind {
    using other = UnclearedAllocator<U>;
  };
  UnclearedAllocator() = default;
  template <typename U> UnclearedAllocator(const UnclearedAllocator<U>&) noexcept {}
  template <typename U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
  template <typename U, typename... Args> void construct(U* p, Args&&... args)
  {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

using Channel = std::vector<int32_t, UnclearedAllocator<int32_t>>;

// One module's measured chromatogram: header, run values and the four raw channels.
class ChromatogramData {
public:
  explicit ChromatogramData(const ChromatogramHeader& header);

  // All four arrays must have one length; otherwise the channels stay as they were.
  void setRawData(Channel temp1, Channel meas1, Channel temp2, Channel meas2);

  const ChromatogramHeader& header() const { return header_; }
  const Channel& temp1() const { return temp1_; }
  const Channel& meas1() const { return meas1_; }
  const Channel& temp2() const { return temp2_; }
  const Channel& meas2() const { return meas2_; }
  // Temperature and measurement channel of analytics system 0 or 1.
  const Channel& temperature(int system) const { return system == 0 ? temp1_ : temp2_; }
  const Channel& measurement(int system) const { return system == 0 ? meas1_ : meas2_; }

  std::string getFirmwareVersion() const { return firmwareVersion_; }

  uint32_t StreamNumber = 0;
  char Type = 0;
  int32_t CalType = 0;
  uint32_t ModuleNumber = 0;

private:
  ChromatogramHeader header_;
  Channel temp1_, meas1_, temp2_, meas2_;
  std::string firmwareVersion_;
};

} // namespace peakeval
