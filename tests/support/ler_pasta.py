#!/usr/bin/python3
"""Reads a workbook back with openpyxl, independently of the program, and prints what the
tests check as JSON: sheet names, every cell of the worksheets with its value, number format,
bold, rotation and alignment, column widths, row heights and the package's parts."""
import json
import struct
import sys
import zipfile
import xml.etree.ElementTree as ET

import openpyxl
from openpyxl.utils import get_column_letter


def valor(celula):
    v = celula.value
    if v is None:
        return {"tipo": "vazio"}
    if isinstance(v, bool):
        return {"tipo": "logico", "valor": str(v)}
    if isinstance(v, int):
        return {"tipo": "inteiro", "valor": str(v)}
    if isinstance(v, float):
        bits = struct.unpack("<Q", struct.pack("<d", v))[0]
        return {"tipo": "real", "valor": repr(v), "bits": str(bits)}
    if celula.data_type == "f":
        return {"tipo": "formula", "valor": str(v)}
    if celula.data_type == "e":
        return {"tipo": "erro", "valor": str(v)}
    return {"tipo": "texto", "valor": str(v)}


def pacote(caminho):
    with zipfile.ZipFile(caminho) as z:
        partes = z.namelist()
        tipos = ET.fromstring(z.read("[Content_Types].xml"))
        ns = "{http://schemas.openxmlformats.org/package/2006/content-types}"
        sobreposicoes = {o.get("PartName"): o.get("ContentType") for o in tipos.iter(ns + "Override")}
        relacoes = ET.fromstring(z.read("xl/_rels/workbook.xml.rels"))
        tiposDeRelacao = [r.get("Type").rsplit("/", 1)[-1] for r in relacoes]
        pasta = ET.fromstring(z.read("xl/workbook.xml"))
        m = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
        calculo = pasta.find(m + "calcPr")
        return {
            "partes": partes,
            "tamanhos": {i.filename: i.file_size for i in z.infolist()},
            "tipos": sobreposicoes,
            "relacoes": tiposDeRelacao,
            "calculo": dict(calculo.attrib) if calculo is not None else {},
            "zip_ok": z.testzip() is None,
        }


def main():
    caminho = sys.argv[1]
    pasta = openpyxl.load_workbook(caminho)
    saida = {"planilhas": pasta.sheetnames, "celulas": {}, "larguras": {}, "alturas": {}}
    saida["ativa"] = pasta.active.title
    saida["selecionadas"] = [ws.title for ws in pasta.worksheets if ws.sheet_view.tabSelected]
    saida.update(pacote(caminho))
    for ws in pasta.worksheets:
        celulas = {}
        # Only the cells the file holds, empty formatted ones included.
        for c in ws._cells.values():
            info = valor(c)
            info["formato"] = c.number_format
            info["negrito"] = bool(c.font.b)
            info["italico"] = bool(c.font.i)
            info["rotacao"] = int(c.alignment.textRotation or 0)
            info["horizontal"] = c.alignment.horizontal or ""
            info["preenchimento"] = c.fill.fgColor.rgb if c.fill.fill_type else ""
            celulas[c.coordinate] = info
        saida["celulas"][ws.title] = celulas
        saida["larguras"][ws.title] = {
            k: ws.column_dimensions[k].width for k in ws.column_dimensions if ws.column_dimensions[k].customWidth
        }
        saida["alturas"][ws.title] = {
            str(k): ws.row_dimensions[k].height for k in ws.row_dimensions if ws.row_dimensions[k].height
        }
    json.dump(saida, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
