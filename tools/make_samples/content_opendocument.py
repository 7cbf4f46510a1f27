"""OpenDocument templates (.ott, .ots, .otp): one for each of Word, Excel and PowerPoint, with no
preview bitmap beside it, so that the browser shows the thumbnail LibreOffice saves inside."""

from catalog import register
from content_excel import box, head, title_rows
from content_ppt import band_master, bullet_slide, closing_slide, title_slide
from odfgen import C, CalcDoc, ImpressDoc, WriterDoc


@register("Word", "傳真與備忘錄", "會議通知", preview=False, check="會議通知", ext="ott")
def meeting_notice():
    a = "#2E75B6"
    d = WriterDoc("會議通知", accent=a, subject="內部會議通知", keywords=("會議", "通知"),
                  margins=(2.5, 2.5, 2.0, 2.5))
    d.title_("會議通知", size=36, color=a, bb=f"0.1cm solid {a}", pad=0.1, mb=0.5, spacing=4)
    for label, val in (("受文者", "〔與會人員／部門〕"), ("發文者", "〔召集人姓名／部門〕"),
                       ("會議時間", "〔年／月／日　時：分〕"), ("會議地點", "〔會議室名稱〕"),
                       ("會議主題", "〔會議主題〕")):
        d.p([(f"{label}：", {"bold": True, "font": "sans"}), f"\t{val}"], style="Standard",
            tabs=[(3.0, "left", None)], mb=0.15)
    d.p("", style="Standard", bb="0.5pt solid #7F7F7F", mb=0.4)
    d.p("議程：")
    d.bullets(["上次會議決議事項追蹤", "本期工作報告", "提案討論", "臨時動議"])
    d.p("請與會人員準時出席，如不克參加，請於會議前一日告知召集人並指派代理人。", indent=0.85, mt=0.3)
    return d


@register("Excel", "財務會計", "部門費用預算", preview=False, check="部門費用預算", ext="ots")
def department_budget():
    a = "#2F5597"
    d = CalcDoc("部門費用預算", accent=a, subject="部門年度費用預算", keywords=("預算", "費用"))
    sh = d.sheet("預算", [4.0, 3.0, 3.0, 3.4])
    title_rows(sh, "部門費用預算", "部門：〔部門名稱〕　　年度：〇〇〇年　　單位：新臺幣元", a, 4)
    sh.blank(h=0.3)
    sh.row(*[head(t, a) for t in ("費用項目", "上半年", "下半年", "全年合計")], h=0.8)
    items = [("人事費用", 1640000), ("差旅費", 192000), ("文具用品", 36000), ("郵電費", 48000),
             ("教育訓練", 120000), ("交際費", 72000), ("雜項支出", 24000)]
    r0 = len(sh.rows) + 1
    for i, (name, half) in enumerate(items):
        r = r0 + i
        sh.row(box(name), *[box(half, fmt="int") for _ in range(2)],
               box(f"=SUM(B{r}:C{r})", fmt="int", bold=True, bg="#F2F2F2", cached=2 * half))
    r1 = r0 + len(items) - 1
    total = sum(half for _, half in items)
    sh.row(C("合計", bold=True, align="center", border="double"),
           *[C(f"=SUM({c}{r0}:{c}{r1})", fmt="int", bold=True, border="double",
               cached=total * (2 if c == "D" else 1)) for c in "BCD"])
    return d


@register("PowerPoint", "簡報", "活動企劃", preview=False, check="活動企劃", ext="otp")
def event_plan():
    theme = dict(bg="#FFFFFF", accent="#C55A11", accent2="#F4B183", title="#843C0C", text="#262626",
                 light="#FBE5D6")
    d = ImpressDoc("活動企劃", theme, subject="活動企劃簡報", keywords=("活動", "企劃"),
                   master_deco=band_master)
    title_slide(d, "〔活動名稱〕活動企劃", "〇〇〇年〇月〇日｜〔活動地點〕")
    bullet_slide(d, "活動目的", ["提升品牌知名度", "與客戶面對面交流", "蒐集新產品意見"])
    bullet_slide(d, "活動流程", ["報到與交流", "開幕致詞", "產品展示與體驗", "抽獎與閉幕"])
    closing_slide(d, "敬請指教", "〔姓名〕｜〔電子郵件〕｜〔電話〕")
    return d
