#!/usr/bin/env bash
# The layering check on a small fixture tree: the tree as it is passes; each
# planted include against a rule fails, naming the file and the rule.
# Usage: test_check_layering.sh <check-layering> <fixture tree>
set -uo pipefail
CHECK=$1
FIXTURE=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0

fresh() { rm -rf "$WORK/tree" && cp -r "$FIXTURE" "$WORK/tree"; }
run() { bash "$CHECK" "$WORK/tree" > "$WORK/out" 2>&1; }
fail() { echo "FAIL: $*"; sed 's/^/  | /' "$WORK/out"; failures=$((failures + 1)); }

fresh
run || fail "the fixture tree as it is"

# file | planted include | the rule's words in the message
while IFS='|' read -r file include rule; do
  fresh
  printf '#include "%s"\n' "$include" >> "$WORK/tree/$file"
  if run; then
    fail "$file including $include passed"
  elif ! grep -qF "$file:" "$WORK/out" || ! grep -qF "$rule" "$WORK/out"; then
    fail "$file including $include: the message does not name the file and the rule ($rule)"
  fi
done <<'CASES'
platform/db/Query.h|frame/Rotinas.h|platform includes no module folder
platform/db/Query.h|contract/U_Nota_Faturada.h|platform includes no module folder
platform/rtl/SysUtils.h|print/component/PrintGrid.h|platform includes no module folder
print/component/PrintGrid.h|print/outgoing/U_Impressao_Nota_Saida.h|print/component includes only platform
print/component/PrintGrid.h|print/EntryPoints.h|print/component includes only platform
print/component/PrintGrid.h|frame/Rotinas.h|print/component includes only platform
contract/U_Nota_Faturada.h|frame/Rotinas.h|contract includes no unit of the module
contract/U_Nota_Faturada.h|print/outgoing/U_Impressao_Nota_Saida_Harvel.h|contract includes no unit of the module
contract/U_Nota_Faturada.h|host/HostPrint.h|contract includes no unit of the module
print/outgoing/U_Impressao_Nota_Saida_Quintaro.cpp|host/HostPrint.h|the module includes the contract, not the host
frame/Rotinas.h|host/Host.h|the module includes the contract, not the host
print/outgoing/U_Impressao_Nota_Saida_Quintaro.cpp|print/outgoing/U_Impressao_Nota_Saida_Harvel.h|not another layout
print/outgoing/U_Impressao_Nota_Saida_Quintaro.h|print/outgoing/U_Impressao_Nota_Saida_Harvel.h|not another layout
print/outgoing/U_Impressao_Nota_Saida_Quintaro.cpp|print/outgoing/U_Impressao_Nota_Saida_Sorbel.h|not another layout
print/outgoing/U_Impressao_Nota_Saida_Sorbel.cpp|print/outgoing/U_Impressao_Nota_Saida_Harvel.h|not another layout
registry/U_Filho.cpp|registry/U_Pai.h|include each other
registry/U_Filho.h|registry/U_Pai.h|include each other
registry/U_Neto.cpp|registry/U_Pai.h|include each other
frame/Rotinas.h|registry/U_Pai.h|include each other
CASES

# An include of another layout that the list allows passes; once it is gone
# the check says the line can go, and still passes.
fresh
sed -i '/U_Impressao_Nota_Saida_Sorbel.h/d' "$WORK/tree/print/outgoing/U_Impressao_Nota_Saida_Harvel.cpp"
if ! run; then
  fail "a tree without the allowed include"
elif ! grep -q "no longer happens" "$WORK/out"; then
  fail "the unused exception is not reported"
fi

# A layout may include the family's shared unit and its own header.
fresh
printf '#include "print/outgoing/U_Impressao_Nota_Saida.h"\n#include "print/outgoing/U_Impressao_Nota_Saida_Sorbel.h"\n' \
  >> "$WORK/tree/print/outgoing/U_Impressao_Nota_Saida_Sorbel.cpp"
run || fail "a layout including its family's shared unit and its own header"

# Only direct includes make a circle: the child reaching its parent's header
# through a third unit's passes.
fresh
printf '#include "registry/U_Pai.h"\n' >> "$WORK/tree/registry/U_Comum.h"
run || fail "a child reaching its parent's header through a third unit"

# A circle the list allows passes; once it is gone the check says the line
# can go, and still passes.
fresh
sed -i '/U_Velho.h/d' "$WORK/tree/registry/U_Velho_Filho.cpp"
if ! run; then
  fail "a tree without the allowed circle"
elif ! grep -q "circle registry/U_Velho registry/U_Velho_Filho, which no longer happens" "$WORK/out"; then
  fail "the unused circle exception is not reported"
fi

[ $failures -eq 0 ] && echo "check-layering: every planted include was refused"
exit $((failures > 0))
