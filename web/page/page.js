// page.js: the page solving as the pupil types. The coefficients go to
// the solver's entry (src/page/page_solver.cpp) as typed; once all three
// are numbers, the page shows the worked solution in MathML, the answer
// line and the picture. A coefficient that is not a number gets its message by
// its field, and what was solved before stays. An equation typed in its
// own field is solved instead of the coefficients, its text going to the
// program as its one argument; its refusal shows under it with the ^ at
// the place. The address holds what was typed, so that a solved equation
// can be opened again.
"use strict";

(function () {
  const names = ["a", "b", "c"];
  const fields = names.map((name) => document.getElementById(name));
  const alerts = names.map((name) => document.getElementById(name + "-error"));
  const equationField = document.getElementById("equation");
  const equationAlert = document.getElementById("equation-error");
  const complexBox = document.getElementById("complex");
  const solution = document.getElementById("solution");
  const answer = document.getElementById("answer");
  const picture = document.getElementById("picture");

  // The answer's sentences, as the page writes them in Polish letters.
  const polishLines = new Map([
    ["brak rozwiazan", "brak rozwiązań"],
    ["nieskonczenie wiele rozwiazan", "nieskończenie wiele rozwiązań"],
    ["a jest rowne 0. to nie jest rownanie kwadratowe.",
     "a jest równe 0. To nie jest równanie kwadratowe."],
  ]);
  const inPolish = (line) => polishLines.get(line) ?? line;

  function linesOf(text) {
    const lines = text.split("\n");
    if (lines[lines.length - 1] === "")
      lines.pop();
    return lines;
  }

  // The solution as the entry typesets it: a <math> element a line, each
  // with its ASCII line as its annotation, after the refusal where a is 0.
  // Each line in a block of its own, which scrolls where it is long.
  function showSolution(markup) {
    const lines = document.createElement("template");
    lines.innerHTML = markup;
    solution.replaceChildren(...[...lines.content.children].map((line) => {
      const block = document.createElement("div");
      block.className = "line";
      block.append(line);
      return block;
    }));
  }

  function showPicture(text) {
    if (text === "") {
      picture.replaceChildren();
      return;
    }
    const parsed = new DOMParser().parseFromString(text, "image/svg+xml");
    picture.replaceChildren(document.importNode(parsed.documentElement, true));
  }

  // The address of what is typed: ?a=1&b=-5&c=6, and &complex=1. Set
  // once typing pauses, as browsers ignore a change of address at every
  // key of a fast typist.
  let addressTimer = 0;
  function updateAddress(typed, equation) {
    clearTimeout(addressTimer);
    addressTimer = setTimeout(() => setAddress(typed, equation), 200);
  }

  function setAddress(typed, equation) {
    const query = new URLSearchParams();
    if (equation !== "")
      query.set("equation", equation);
    names.forEach((name, i) => {
      if (typed[i] !== "")
        query.set(name, typed[i]);
    });
    if (complexBox.checked)
      query.set("complex", "1");
    const search = query.toString();
    history.replaceState(null, "", search === "" ? location.pathname
                                                 : "?" + search);
  }

  function fillFromAddress() {
    const query = new URLSearchParams(location.search);
    equationField.value = query.get("equation") ?? "";
    names.forEach((name, i) => {
      fields[i].value = query.get(name) ?? "";
    });
    complexBox.checked = query.get("complex") === "1";
  }

  function start(solver) {
    const errorOf = solver.cwrap("page_error", "string", ["string", "number"]);
    const solverPart = (name) =>
      solver.cwrap(name, "string", ["string", "string", "string", "number"]);
    const answerOf = solverPart("page_answer");
    const solutionOf = solverPart("page_solution");
    const pictureOf = solverPart("page_picture");
    const equationPart = (name) =>
      solver.cwrap(name, "string", ["string", "number"]);
    const equationErrorOf = equationPart("page_equation_error");
    const equationAnswerOf = equationPart("page_equation_answer");
    const equationSolutionOf = equationPart("page_equation_solution");
    const equationPictureOf = equationPart("page_equation_picture");

    // The equation's text, solved as the one argument of the program.
    function solveEquation(text, complex) {
      const refusal = equationErrorOf(text, complex);
      equationAlert.textContent = refusal;
      equationField.setAttribute("aria-invalid", refusal === "" ? "false"
                                                                : "true");
      if (refusal !== "")
        return;
      const line = linesOf(equationAnswerOf(text, complex))[0];
      showSolution(equationSolutionOf(text, complex));
      showPicture(equationPictureOf(text, complex));
      answer.textContent = inPolish(line);
      answer.dataset.exact = line;
      answer.dataset.for = text;
    }

    function solve() {
      const typed = fields.map((field) => field.value.trim());
      const equation = equationField.value.trim();
      updateAddress(typed, equation);
      if (equation !== "") {
        solveEquation(equation, complexBox.checked ? 1 : 0);
        return;
      }
      equationAlert.textContent = "";
      equationField.setAttribute("aria-invalid", "false");
      // An empty field waits for its number without a message.
      let ready = true;
      typed.forEach((text, i) => {
        const message = text === "" ? "" : errorOf(text, names[i].charCodeAt(0));
        alerts[i].textContent = message;
        fields[i].setAttribute("aria-invalid", message === "" ? "false" : "true");
        ready = ready && text !== "" && message === "";
      });
      if (!ready)
        return;
      const complex = complexBox.checked ? 1 : 0;
      const line = linesOf(answerOf(typed[0], typed[1], typed[2], complex))[0];
      showSolution(solutionOf(typed[0], typed[1], typed[2], complex));
      showPicture(pictureOf(typed[0], typed[1], typed[2], complex));
      answer.textContent = inPolish(line);
      answer.dataset.exact = line;
      answer.dataset.for = typed.join(" ");
    }

    fields.forEach((field) => field.addEventListener("input", solve));
    equationField.addEventListener("input", solve);
    complexBox.addEventListener("change", solve);
    // Enter solves nothing more: the page solves as the pupil types.
    document.getElementById("coefficients")
        .addEventListener("submit", (event) => event.preventDefault());
    fillFromAddress();
    document.getElementById("loading").remove();
    document.body.dataset.ready = "true";
    solve();
  }

  createSolver().then(start);
})();
