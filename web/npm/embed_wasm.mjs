// embed_wasm: writes the module's WebAssembly as base64 into a JavaScript
// module, so that node and a browser load it alike, without a fetch of a
// file beside it. Usage: node embed_wasm.mjs IN.wasm OUT.js
import { readFileSync, writeFileSync } from "node:fs";

const [input, output] = process.argv.slice(2);
const base64 = readFileSync(input).toString("base64");
writeFileSync(
  output,
  "// The library's roots compiled to WebAssembly, as base64.\n" +
    `export default ${JSON.stringify(base64)};\n`,
);
