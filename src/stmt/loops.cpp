// Loops and switch: while, do, for, switch with its dispatch table, case,
// default, break and continue, with the loop queue that tells break and
// continue where to go and the switch queue that collects the cases.
#include "common/compiler.h"

namespace mz7 {

// Takes the entry's labels and, if there is room, puts it on the queue.
bool Compiler::addwhile(int16_t* ptr) {
  ptr[0] = gen.stkp;
  ptr[1] = getlabel();
  ptr[2] = getlabel();
  if (st.wqindex >= WQMAX) {
    oflerr();
    return false;
  }
  for (int i = 0; i < 3; ++i) st.wq[st.wqindex + i] = ptr[i];
  st.wqindex = static_cast<int16_t>(st.wqindex + 3);
  return true;
}

void Compiler::delwhile() {
  if (st.wqindex > 0) st.wqindex = static_cast<int16_t>(st.wqindex - 3);
}

// The position of the entry that ends at index, or -1 when there is none.
int Compiler::readwhile(int index) {
  if (index <= 0) {
    oocerr();
    return -1;
  }
  return index - 3;
}

// while: "while" ("(1)" | "(" expression-list ")") statement
void Compiler::dowhile() {
  int16_t ent[3];
  addwhile(ent);
  prlbll(ent[1]);
  if (!match("(1)")) test(ent[2], 1);
  statement();
  jump(ent[1]);
  prlbll(ent[2]);
  delwhile();
}

// do: "do" statement "while" "(" expression-list ")" ";"
void Compiler::dodo() {
  int16_t ent[3];
  addwhile(ent);
  int16_t top = getlabel();
  prlbll(top);
  statement();
  needbrack("while");
  prlbll(ent[1]);
  test(ent[2], 1);
  jump(top);
  prlbll(ent[2]);
  delwhile();
  ns();
}

// for: "for" "(" [list] ";" [list] ";" [list] ")" statement
void Compiler::dofor() {
  int16_t ent[3];
  addwhile(ent);
  int16_t ltest = getlabel();
  int16_t lbody = getlabel();
  needbrack("(");
  if (!match(";")) {
    doexpr();
    ns();
  }
  prlbll(ltest);
  if (!match(";")) {
    test(ent[2], 0);
    ns();
  }
  jump(lbody);
  prlbll(ent[1]);
  if (!match(")")) {
    doexpr();
    needbrack(")");
  }
  jump(ltest);
  prlbll(lbody);
  statement();
  jump(ent[1]);
  prlbll(ent[2]);
  delwhile();
}

// switch: "switch" "(" expression-list ")" statement
void Compiler::doswitch() {
  int16_t savactive = st.swactive, savdefault = st.swdefault, savnext = st.swnext;
  int16_t start = st.swnext;
  int16_t ent[3];
  if (addwhile(ent)) st.wq[st.wqindex - 2] = 0;
  needbrack("(");
  doexpr();
  needbrack(")");
  st.swdefault = 0;
  st.swactive = 1;
  int16_t ldisp = getlabel();
  jump(ldisp);
  statement();
  jump(ent[2]);
  prlbll(ldisp);
  dcall("SWCH");
  for (int i = start; i + 1 < st.swnext && i + 1 < SWQSIZE; i += 2) {
    ddata();
    printlabel(st.swq[i]);
    outbyte(',');
    outdcl(st.swq[i + 1]);
  }
  ddata();
  outdcl(0);
  if (st.swdefault) jump(st.swdefault);
  prlbll(ent[2]);
  delwhile();
  st.swnext = savnext;
  st.swdefault = savdefault;
  st.swactive = savactive;
}

// case: "case" constant ":"
void Compiler::docase() {
  if (st.swactive == 0) oocerr();
  if (st.swnext >= SWQSIZE) {
    oflerr();
    return;
  }
  int16_t label = getlabel();
  st.swq[st.swnext] = label;
  prlbll(label);
  int16_t val = 0;
  constx(&val);
  st.swq[st.swnext + 1] = val;
  st.swnext = static_cast<int16_t>(st.swnext + 2);
  needbrack(":");
}

// default: "default" ":"
void Compiler::dodefault() {
  if (st.swactive == 1) {
    if (st.swdefault) multidef();
  } else {
    oocerr();
  }
  needbrack(":");
  st.swdefault = getlabel();
  prlbll(st.swdefault);
}

void Compiler::dobreak() {
  int p = readwhile(st.wqindex);
  if (p < 0) return;
  modstk(st.wq[p]);
  jump(st.wq[p + 2]);
}

void Compiler::docont() {
  int p = st.wqindex;
  do {
    p = readwhile(p);
    if (p < 0) return;
  } while (st.wq[p + 1] == 0);
  modstk(st.wq[p]);
  jump(st.wq[p + 1]);
}

}  // namespace mz7
