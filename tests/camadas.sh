#!/usr/bin/env bash
# The layers as the tree shows them: src/core never includes src/gui, and a core area includes
# only itself and the areas below it, from the ground floor up.
set -u
cd "$(dirname "$0")/../src/core" || exit 1
ordem=(settings device calibration records trial reports backup analysis)
falhas=0
for i in "${!ordem[@]}"; do
  area=${ordem[$i]}
  [ -d "$area" ] || continue
  permitidas=("${ordem[@]:0:$((i + 1))}")
  while IFS= read -r linha; do
    incluida=$(sed -E 's/.*#include +"([a-z]+)\/([a-z]+)\/.*/\1 \2/' <<<"$linha")
    camada=${incluida% *}
    alvo=${incluida#* }
    if [ "$camada" = gui ]; then
      echo "core includes a window: $linha"; falhas=1
    elif [ "$camada" = core ] && [[ ! " ${permitidas[*]} " =~ " $alvo " ]]; then
      echo "$area reaches up to $alvo: $linha"; falhas=1
    fi
  done < <(grep -rnE '#include +"(core|gui)/' "$area")
done
exit $falhas
