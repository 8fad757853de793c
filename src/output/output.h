// State of the assembly text writer and of the error reporter.
#pragma once
#include <cstdint>

#include "output/labels.h"

namespace mz7 {

struct WriterState {
  int16_t outcol = 1;   // column of the next character
  int16_t output = 0;   // unit receiving the text; 0 is standard output
  int16_t nxtlab = 0;   // last internal label handed out
  bool keep_underscore = false;  // write '_' in names instead of '#'
  LabelTexts labels;    // the texts of the labels handed out
};

struct ErrorState {
  int16_t errflg = 0;   // a report was made on this line or statement
  int16_t errcnt = 0;   // reports made so far
  char tknmsg[15] = "MISSING ";
};

}  // namespace mz7
